#include "framework/core/ui/UIToggleChange.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ui/UIEventListener.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIToggleChange);

void UIToggleChange::Fields(engine::FieldVisitor& v) {
    v.Field("isOn", isOn);
    v.Field("isNotOn", isNotOn);
}

void UIToggleChange::Awake() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Errorf("UIToggleChange: {} has no toggle", gameObject()->name());
        return;
    }
    Show(toggle->isOn());
    engine::Handle<UIToggleChange> self(this);
    UIEventListener::ToggleListener(gameObject(), [self](engine::GameObject*, bool on) {
        if (auto* me = self.get()) me->Show(on);
    });
}

void UIToggleChange::Show(bool on) {
    if (auto* g = isOn.get()) g->SetActive(on);
    if (auto* g = isNotOn.get()) g->SetActive(!on);
}

}  // namespace Corvane
