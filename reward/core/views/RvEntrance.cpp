#include "reward/core/views/RvEntrance.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

#include "reward/core/services/RvSDK.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvEntrance);

void RvEntrance::Fields(engine::FieldVisitor& v) {
    v.Field("sceneType", sceneType);
}

void RvEntrance::Start() {
    FlushUI();
}

void RvEntrance::FlushUI() {
    gameObject()->SetActive(RvSDK::SceneEntrance(sceneType));
}

}  // namespace Torvik::Bramble::RvSDK
