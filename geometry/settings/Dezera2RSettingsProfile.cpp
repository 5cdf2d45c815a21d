/*
 * Turns the JSON text of a settings profile into a profile object, starting from one that already
 * holds its built-in values. FromJson parses the text, then hands each field with its key to the
 * reader for its type. A reader returns silently when the key is absent, writes the field when the
 * value fits, and otherwise logs an error and leaves the field alone. One bad entry therefore
 * never costs the rest of the profile.
 */
#include "geometry/settings/Dezera2RSettingsProfile.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace slicing {

namespace {

using Json = nlohmann::json;

// Reads an enumeration given by one of `names` or by its number.
template <class E, std::size_t N>
void ReadEnum(const Json& doc, const char* key, const std::array<std::string_view, N>& names, E& field,
              const std::string& source) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    // Names match exactly, case included: "on" for batching matches nothing and ends in the error
    // below.
    if (it->is_string()) {
        const std::string& name = it->template get_ref<const std::string&>();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == name) {
                // The position in `names` becomes the enumerator, so each table must follow its
                // enumeration's order from 0.
                field = static_cast<E>(i);
                return;
            }
        }
    } else if (it->is_number_integer()) {
        // For batching (N = 3), 2 gives Off and 3 is refused; 2.0 is a floating-point value and
        // never gets here.
        const auto value = it->template get<std::int64_t>();
        if (value >= 0 && value < static_cast<std::int64_t>(N)) {
            field = static_cast<E>(value);
            return;
        }
    }
    // A null value counts as present and is reported here too. `field` indexes `names`, so it must
    // already hold a valid enumerator.
    engine::Log::Errorf("settings profile {}: \"{}\" has no value {}; kept {}", source, key, it->dump(),
                        names[static_cast<std::size_t>(field)]);
}

void ReadBool(const Json& doc, const char* key, bool& field, const std::string& source) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    // No conversion from other types: 1 and "true" are both refused.
    if (it->is_boolean()) {
        field = it->get<bool>();
        return;
    }
    engine::Log::Errorf("settings profile {}: \"{}\" must be true or false, not {}", source, key, it->dump());
}

void ReadFloat(const Json& doc, const char* key, float& field, const std::string& source) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_number()) {
        // Finiteness is tested after narrowing, since 1e39 fits a double but not a float.
        const double value = it->get<double>();
        if (std::isfinite(static_cast<float>(value))) {
            field = static_cast<float>(value);
            return;
        }
    }
    engine::Log::Errorf("settings profile {}: \"{}\" must be a finite number, not {}", source, key,
                        it->dump());
}

void ReadInt(const Json& doc, const char* key, std::int32_t& field, const std::string& source) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_number_integer()) {
        // Read at 64 bits so that 3000000000 fails the range test instead of wrapping to a
        // negative number.
        const auto value = it->get<std::int64_t>();
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            field = static_cast<std::int32_t>(value);
            return;
        }
    }
    engine::Log::Errorf("settings profile {}: \"{}\" must be a 32-bit whole number, not {}", source, key,
                        it->dump());
}

// Index equals enumerator value, as "Legacy" at 2 is Triangulation::Legacy; a new enumerator needs
// its name at the matching place.
constexpr std::array<std::string_view, 3> kTriangulationNames{"Default", "Advanced", "Legacy"};
constexpr std::array<std::string_view, 3> kBatchingNames{"Default", "On", "Off"};
constexpr std::array<std::string_view, 3> kInstantiationNames{"Default", "Quality", "Performance"};
constexpr std::array<std::string_view, 3> kCenterNames{"Default", "KeepTransform", "PieceCenter"};
constexpr std::array<std::string_view, 2> kPipelineNames{"BuiltIn", "Scriptable"};

}  // namespace

std::shared_ptr<Dezera2RSettingsProfile> Dezera2RSettingsProfile::FromJson(const std::string& text,
                                                                           const std::string& source) {
    // The false turns off parse exceptions: malformed text yields a discarded value, which the
    // next test catches along with arrays and bare values.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Errorf("settings profile {} is not a JSON object", source);
        return nullptr;
    }
    auto profile = std::make_shared<Dezera2RSettingsProfile>();
    // Keys not looked up here are ignored without a message, so a misspelled key leaves its field
    // at the built-in value.
    ReadBool(doc, "garbageCollector", profile->garbageCollector, source);
    ReadFloat(doc, "garbageCollectorSize", profile->garbageCollectorSize, source);
    ReadInt(doc, "explosionSlices", profile->explosionSlices, source);
    ReadEnum(doc, "batching", kBatchingNames, profile->batching, source);
    ReadEnum(doc, "triangulation", kTriangulationNames, profile->triangulation, source);
    ReadEnum(doc, "componentsCopy", kInstantiationNames, profile->componentsCopy, source);
    ReadEnum(doc, "renderingPipeline", kPipelineNames, profile->renderingPipeline, source);
    ReadEnum(doc, "centerOfSliceTransform", kCenterNames, profile->centerOfSliceTransform, source);
    return profile;
}

}  // namespace slicing
