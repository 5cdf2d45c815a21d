#include "framework/core/ui/UIEventListener.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIEventListener);

UIEventListener* UIEventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::ToggleListener(engine::GameObject* go,
                                     std::function<void(engine::GameObject*, bool)> action) {
    if (!go) return;
    auto* toggle = go->GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Error(go->name() + " hasn't found component 'Toggle'");
        return;
    }
    engine::Handle<engine::GameObject> target(go);
    toggle->onValueChanged.AddListener([target, action](bool on) {
        if (action) action(target.get(), on);
    });
}

void UIEventListener::Fields(engine::FieldVisitor& v) {
    v.Field("durThreshold", durThreshold);
    v.Field("durFrequency", durFrequency);
}

void UIEventListener::Update() {
    if (!isPointerDown) return;
    onPress.Invoke();
    const float now = engine::Time::time();
    if (!isLongPress) {
        if (now - timePressStart > durThreshold) {
            isLongPress = true;
            onLongPress.Invoke();
            timePressStart = now;
        }
    } else if (now - timePressStart > durFrequency) {
        onLongDurPress.Invoke();
        timePressStart = now;
    }
}

void UIEventListener::OnPointerClick(engine::PointerEventData& eventData) {
    if (OnClick) OnClick(gameObject(), eventData);
}

void UIEventListener::OnPointerDown(engine::PointerEventData& eventData) {
    isPointerDown = true;
    timePressStart = engine::Time::time();
    isLongPress = false;
    if (OnDown) OnDown(gameObject(), eventData);
}

void UIEventListener::OnPointerEnter(engine::PointerEventData& eventData) {
    if (OnEnter) OnEnter(gameObject(), eventData);
}

void UIEventListener::OnPointerExit(engine::PointerEventData& eventData) {
    isPointerDown = false;
    if (OnExit) OnExit(gameObject(), eventData);
}

void UIEventListener::OnPointerUp(engine::PointerEventData& eventData) {
    isPointerDown = false;
    if (OnUp) OnUp(gameObject(), eventData);
}

}  // namespace Corvane
