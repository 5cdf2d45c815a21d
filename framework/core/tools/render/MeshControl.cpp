/*
 * Exposes the eight bone handles of a model to the field visitor; pointDic is not passed to it.
 */
#include "framework/core/tools/render/MeshControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(MeshControl);

void MeshControl::Fields(engine::FieldVisitor& v) {
    v.Field("hitBone", hitBone);
    v.Field("rWeaponBone", rWeaponBone);
    v.Field("lWeaponBone", lWeaponBone);
    v.Field("wingBone", wingBone);
    v.Field("upBone", upBone);
    v.Field("feetBone", feetBone);
    // This key starts with a capital, unlike the other seven.
    v.Field("HeadBone", HeadBone);
    v.Field("bodyCenterBone", bodyCenterBone);
}

// The result is null whatever the name, even for a bone listed in Fields, so callers must test it.
engine::Transform* MeshControl::GetBoneByName(const std::string& /*name*/) const {
    return nullptr;
}

}  // namespace Corvane
