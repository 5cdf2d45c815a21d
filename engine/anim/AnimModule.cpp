// Registers the animator component and the clip loader. The anchor symbol
// below is pulled in by the library's link options, so the registrations
// stay in every program that links the library.

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/ComponentRegistry.h"

extern "C" {
int engine_anim_module = 1;
}

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);
ENGINE_REGISTER_COMPONENT(Animation);

namespace {
const bool clipLoader = [] {
    AssetLoaders::Register(AnimationClip::kAssetType, [](const std::string& p) -> std::shared_ptr<Asset> {
        return AnimationClip::Load(p);
    });
    return true;
}();
}  // namespace

}  // namespace engine
