/*
 * Forwards pointer events from an overlay to one chosen target. Each handler goes through
 * PassEvent, which raycasts with the event's data, looks for the target among the hits and runs
 * the matching handler on it. The passing flag is shared by every instance, so a forwarded event
 * that lands on another forwarder goes no further.
 */
#include "game/flow/EventPermeate.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EventPermeate);

namespace {

// Set while an event is being passed on.
bool passing = false;

// Clears the flag on leaving the scope, also by return or exception, so forwarding cannot stay
// blocked. Copying is barred because a copy's destructor would clear the flag early.
struct PassingScope {
    PassingScope() { passing = true; }
    ~PassingScope() { passing = false; }
    PassingScope(const PassingScope&) = delete;
    PassingScope& operator=(const PassingScope&) = delete;
};

}  // namespace

void EventPermeate::Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
}

template <class Handler, class Fn>
void EventPermeate::PassEvent(engine::PointerEventData& eventData, Fn fn) {
    engine::GameObject* to = target.get();
    if (!to || to == gameObject() || passing) return;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current().RaycastAll(eventData, hits);
    for (const engine::RaycastResult& hit : hits) {
        // The hit object itself must be the target; a hit on one of its children does not count.
        if (hit.gameObject.get() != to) continue;
        PassingScope scope;
        // The handler gets the same eventData by reference, so changes it makes reach the original
        // event.
        engine::ExecuteEvents::Execute<Handler>(to, [&](Handler& h) { fn(h, eventData); });
        return;
    }
}

void EventPermeate::OnPointerDown(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerDownHandler>(
        eventData, [](engine::IPointerDownHandler& h, engine::PointerEventData& e) { h.OnPointerDown(e); });
}
void EventPermeate::OnPointerUp(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerUpHandler>(
        eventData, [](engine::IPointerUpHandler& h, engine::PointerEventData& e) { h.OnPointerUp(e); });
}
void EventPermeate::OnPointerEnter(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerEnterHandler>(
        eventData, [](engine::IPointerEnterHandler& h, engine::PointerEventData& e) { h.OnPointerEnter(e); });
}
void EventPermeate::OnPointerExit(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerExitHandler>(
        eventData, [](engine::IPointerExitHandler& h, engine::PointerEventData& e) { h.OnPointerExit(e); });
}
void EventPermeate::OnPointerClick(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerClickHandler>(
        eventData, [](engine::IPointerClickHandler& h, engine::PointerEventData& e) { h.OnPointerClick(e); });
}

}  // namespace game
