/*
 * Connects the entrance's button to OpenView at start and sets the object's visibility from the
 * state of its scene. Only the scratch card opens a game here; slot and turntable log a line, and
 * other scene types do nothing.
 */
#include "reward/core/views/RvEntrance.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

#include "reward/core/services/RvSDK.h"
#include "reward/core/views/ScratchCardModel.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvEntrance);

void RvEntrance::Fields(engine::FieldVisitor& v) {
    v.Field("sceneType", sceneType);
}

void RvEntrance::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener tests a handle, so a click that arrives after the component is gone does
        // nothing.
        engine::Handle<RvEntrance> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OpenView();
        });
    } else {
        engine::Log::Errorf("RvEntrance: '{}' has no button", gameObject()->name());
    }
    // Start reads the scene's state once; a later change shows only after another FlushUI call.
    FlushUI();
}

void RvEntrance::OpenView() {
    switch (sceneType) {
        case SceneType::Slot:
        case SceneType::Turntable:
            engine::Log::Infof(kNotBuiltText, SceneTypeName(sceneType));
            break;
        case SceneType::ScratchCard:
            ScratchCardModel::Instance().Show(nullptr);
            break;
        default:
            break;
    }
}

void RvEntrance::FlushUI() {
    gameObject()->SetActive(RvSDK::SceneEntrance(sceneType));
}

}  // namespace Torvik::Bramble::RvSDK
