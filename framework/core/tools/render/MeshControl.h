#pragma once
// Named bone transforms of a model.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Corvane {

class MeshControl : public engine::Component {
    ENGINE_COMPONENT(MeshControl)
public:
    void Fields(engine::FieldVisitor& v) override;
    // No bone is looked up by name: none for every name.
    engine::Transform* GetBoneByName(const std::string& name) const;

    std::map<std::string, engine::Handle<engine::Transform>> pointDic;
    engine::Handle<engine::Transform> hitBone, rWeaponBone, lWeaponBone, wingBone, upBone, feetBone, HeadBone,
        bodyCenterBone;
};

}  // namespace Corvane
