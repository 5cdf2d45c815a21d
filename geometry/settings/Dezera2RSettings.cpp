/*
 * Answers settings from one shared profile, loaded on first use and then kept. The getters reach
 * it through ProfileOrWarn and, without a profile, fall back to the caller's own value or a fixed
 * default. A failed load is not remembered, so until one succeeds each getter call looks for the
 * file and warns again.
 */
#include "geometry/settings/Dezera2RSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "geometry/settings/Dezera2RSettingsProfile.h"

namespace slicing {

namespace {

// The profile, or null after writing the warning.
const Dezera2RSettingsProfile* ProfileOrWarn() {
    const auto& p = Dezera2RSettings::GetProfile();
    if (!p) engine::Log::Warning(Dezera2RSettings::missingProfileWarning);
    // The pointer is borrowed from the shared profile; the getters read it at once and do not keep
    // it.
    return p.get();
}

// Value 0 keeps the object's own value; value k stands for k - 1.
std::int32_t Override(std::int32_t setting, std::int32_t own) {
    // For an own value of 2, setting 0 gives 2, setting 1 gives 0 and setting 2 gives 1.
    return setting == 0 ? own : setting - 1;
}

}  // namespace

const std::shared_ptr<Dezera2RSettingsProfile>& Dezera2RSettings::GetProfile() {
    if (profile) return profile;
    // A missing file is the ordinary "no profile" case, not a load error.
    if (engine::Resources::ResolveFile(profilePath, {".json"}).empty()) return profile;
    auto asset = engine::Resources::Load<engine::TextAsset>(profilePath);
    if (asset) profile = Dezera2RSettingsProfile::FromJson(asset->text(), profilePath);
    return profile;
}

std::int32_t Dezera2RSettings::GetTriangulationValue(std::int32_t own) {
    const auto* p = ProfileOrWarn();
    return p ? Override(static_cast<std::int32_t>(p->triangulation), own) : own;
}

std::int32_t Dezera2RSettings::GetComponentsCopyValue(std::int32_t own) {
    const auto* p = ProfileOrWarn();
    return p ? Override(static_cast<std::int32_t>(p->componentsCopy), own) : own;
}

std::int32_t Dezera2RSettings::GetCenterOfSliceTransformValue(std::int32_t own) {
    const auto* p = ProfileOrWarn();
    return p ? Override(static_cast<std::int32_t>(p->centerOfSliceTransform), own) : own;
}

bool Dezera2RSettings::GetBatching(bool own) {
    const auto* p = ProfileOrWarn();
    if (!p) return own;
    switch (p->batching) {
        case Batching::On:
            return true;
        case Batching::Off:
            return false;
        case Batching::Default:
            break;
    }
    // Reached for Default, and for a stored number that matches no enumerator.
    return own;
}

float Dezera2RSettings::GetGarbageCollector() {
    const auto* p = ProfileOrWarn();
    // -1 means no minimum: Triangulate2D compares areas only when this value is above 0.
    return p && p->garbageCollector ? p->garbageCollectorSize : -1.0f;
}

std::int32_t Dezera2RSettings::GetExplosionSlices() {
    const auto* p = ProfileOrWarn();
    return p ? p->explosionSlices : 2;
}

Dezera2RSettings::RenderingPipeline Dezera2RSettings::GetRenderingPipeline() {
    const auto* p = ProfileOrWarn();
    return p ? p->renderingPipeline : RenderingPipeline::BuiltIn;
}

}  // namespace slicing
