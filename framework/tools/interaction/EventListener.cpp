/*
 * Each pointer handler passes its matching callback to Call, which skips an empty one and hands
 * the others the owning object.
 */
#include "framework/tools/interaction/EventListener.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(EventListener);

EventListener* EventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    // Reuses the existing listener, so repeated calls for one object share the same handler
    // fields.
    if (auto* listener = go->GetComponent<EventListener>()) return listener;
    return go->AddComponent<EventListener>();
}

void EventListener::Call(const VoidDelegate& handler) {
    // An empty std::function throws when called, so events without a handler end here.
    if (!handler) return;
    // A copy, so that a handler may replace itself while it runs.
    const VoidDelegate run = handler;
    run(gameObject());
}

void EventListener::OnPointerEnter(engine::PointerEventData&) {
    Call(onEnter);
}

void EventListener::OnPointerExit(engine::PointerEventData&) {
    Call(onExit);
}

void EventListener::OnPointerDown(engine::PointerEventData&) {
    Call(onDown);
}

void EventListener::OnPointerUp(engine::PointerEventData&) {
    Call(onUp);
}

void EventListener::OnPointerClick(engine::PointerEventData&) {
    Call(onClick);
}

}  // namespace Corvane
