#pragma once
// The editor-made settings profile: overrides and global values for every
// sliceable object. A newly made profile holds the values below.

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/settings/Dezera2RSettings.h"

namespace slicing {

class Dezera2RSettingsProfile {
public:
    bool garbageCollector = true;
    float garbageCollectorSize = 0.005f;
    std::int32_t explosionSlices = 15;
    Dezera2RSettings::Batching batching = Dezera2RSettings::Batching::Default;
    Dezera2RSettings::Triangulation triangulation = Dezera2RSettings::Triangulation::Default;
    Dezera2RSettings::InstantiationMethod componentsCopy = Dezera2RSettings::InstantiationMethod::Default;
    Dezera2RSettings::RenderingPipeline renderingPipeline = Dezera2RSettings::RenderingPipeline::BuiltIn;
    Dezera2RSettings::CenterOfSliceTransform centerOfSliceTransform =
        Dezera2RSettings::CenterOfSliceTransform::Default;

    // Reads a profile from its JSON text: an object with the field names as
    // keys, enumerations by name or number. A missing key keeps the new
    // profile's value; a wrong value is logged and keeps it too. Null, with
    // an error line naming `source`, when the text is not a JSON object.
    static std::shared_ptr<Dezera2RSettingsProfile> FromJson(const std::string& text,
                                                             const std::string& source);
};

}  // namespace slicing
