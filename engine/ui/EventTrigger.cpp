/*
 * Maps every pointer handler method to its event kind and passes it to Execute, which runs the
 * callbacks registered for that kind. The handlers hold no logic of their own, so a new kind needs
 * both an enum value and a handler that forwards it.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Execute(EventTriggerType id, PointerEventData& eventData) {
    // A callback may add entries (and so move the list): run from a copy.
    std::vector<TriggerEvent> matching;
    for (const Entry& e : triggers)
        if (e.eventID == id) matching.push_back(e.callback);
    // An entry removed by an earlier callback still runs for this event. All callbacks share one
    // eventData, so each sees the changes made by those before it.
    for (TriggerEvent& callback : matching) callback.Invoke(eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerClick, eventData);
}
// Arrives with the press, before any movement, so a callback can clear useDragThreshold here in
// time for the drag.
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::EndDrag, eventData);
}
void EventTrigger::OnDrop(PointerEventData& eventData) {
    Execute(EventTriggerType::Drop, eventData);
}

}  // namespace engine
