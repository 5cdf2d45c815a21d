#pragma once
// The process-wide slicing settings: a profile asset, loaded on first use,
// that may override each sliceable object's own choices and supplies the
// global values. Without a profile every getter warns and answers the
// object's own setting or a built-in default.

#include <cstdint>
#include <memory>
#include <string>

namespace slicing {

class Dezera2RSettingsProfile;

class Dezera2RSettings {
public:
    // Value 0 of the first four: the object's own setting; value k: the
    // object's value k - 1.
    enum class Triangulation : std::int32_t { Default = 0, Advanced = 1, Legacy = 2 };
    enum class Batching : std::int32_t { Default = 0, On = 1, Off = 2 };
    enum class InstantiationMethod : std::int32_t { Default = 0, Quality = 1, Performance = 2 };
    enum class CenterOfSliceTransform : std::int32_t { Default = 0, KeepTransform = 1, PieceCenter = 2 };
    enum class RenderingPipeline : std::int32_t { BuiltIn = 0, Scriptable = 1 };

    // Absent until a getter finds the asset.
    static inline std::shared_ptr<Dezera2RSettingsProfile> profile;

    // Where the profile asset lives under assets/ and what a getter writes
    // when there is none.
    static inline std::string profilePath = "settings/Dezera2RSettings";
    static inline std::string missingProfileWarning =
        "Dezera2R settings profile not found: using each object's own settings";

    // Loads the profile when it is absent; null when there is none.
    static const std::shared_ptr<Dezera2RSettingsProfile>& GetProfile();

    // The object's enumeration value `own` or the profile's override.
    template <class E>
    static E GetTriangulation(E own) {
        return static_cast<E>(GetTriangulationValue(static_cast<std::int32_t>(own)));
    }
    template <class E>
    static E GetComponentsCopy(E own) {
        return static_cast<E>(GetComponentsCopyValue(static_cast<std::int32_t>(own)));
    }
    template <class E>
    static E GetCenterOfSliceTransform(E own) {
        return static_cast<E>(GetCenterOfSliceTransformValue(static_cast<std::int32_t>(own)));
    }
    static bool GetBatching(bool own);

    // The minimum mesh area, or -1 when the test is off.
    static float GetGarbageCollector();
    // Pieces of an explosion asked for with no count.
    static std::int32_t GetExplosionSlices();
    static RenderingPipeline GetRenderingPipeline();

    // The same overrides on the objects' enumerations as numbers.
    static std::int32_t GetTriangulationValue(std::int32_t own);
    static std::int32_t GetComponentsCopyValue(std::int32_t own);
    static std::int32_t GetCenterOfSliceTransformValue(std::int32_t own);
};

}  // namespace slicing
