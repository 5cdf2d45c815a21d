/*
 * Shows the promotion panel through ScreenSwitch and wires its two buttons in Start, each on its
 * own, so a missing one is logged and the other still works.
 */
#include "game/screens/UIADPanel.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/screens/ScreenSwitch.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIADPanel);

bool UIADPanel::Show() {
    return ScreenSwitch::Show(kName);
}

void UIADPanel::OnGo() {
    if (!engine::Application::OpenURL(kPromotionUrl))
        engine::Log::Errorf("UIADPanel: the promoted page {} could not be opened", kPromotionUrl);
}

void UIADPanel::Fields(engine::FieldVisitor& v) {
    v.Field("closeBtn", closeBtn);
    v.Field("goBtn", goBtn);
}

void UIADPanel::Start() {
    if (closeBtn) {
        // The listener holds a handle to the object rather than `this`, so a click after the panel
        // is gone does nothing.
        const engine::Handle<engine::GameObject> self(gameObject());
        closeBtn->onClick.AddListener([self] {
            if (engine::GameObject* panel = self.get()) panel->SetActive(false);
        });
    } else {
        engine::Log::Errorf("UIADPanel {}: no close button", name());
    }
    // OnGo is static and needs no panel, so it is added directly without a handle.
    if (goBtn)
        goBtn->onClick.AddListener(&UIADPanel::OnGo);
    else
        engine::Log::Errorf("UIADPanel {}: no go button", name());
}

}  // namespace game
