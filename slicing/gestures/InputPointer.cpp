/*
 * Plays a queue of timed events into one pointer's flags and position. A ScriptStep either
 * advances the current event or starts the next one, so a Move first changes the position in the
 * step after its start. When the queue and the current event are both used up, the script loops
 * through Play or stops.
 */
#include "slicing/gestures/InputPointer.h"

#include <algorithm>

namespace slicing {

void InputPointer::Play() {
    pressed = false;
    clicked = false;
    position = geometry::Vector2D::Zero();
    playing = true;
    // Copies the list, so emptying the queue leaves the recording whole for the next run.
    pendingEvents = recordedEvents;
}

void InputPointer::EventsCompleted() {
    if (!controllerEvents.HasListeners()) return;
    controllerEvents.ForEach([](const InputCompleted& listener) { listener(); });
}

void InputPointer::Start(const InputEventPtr& event) {
    using Type = InputEvent::EventType;
    switch (event->eventType) {
        case Type::Press:
            pressed = true;
            clicked = true;
            break;
        case Type::Release:
            released = true;
            pressed = false;
            break;
        case Type::SetPosition:
            position = geometry::MakePoint(event->position);
            break;
        case Type::Move:
        case Type::None:
            break;
    }
    currentEvent = event;
    eventTimer.emplace();
}

void InputPointer::ScriptStep() {
    if (!playing) return;
    // A release shows for one step: Start sets it and the next step clears it here.
    released = false;
    if (currentEvent) {
        const float elapsed = eventTimer ? eventTimer->Get() : 0.0f;
        const float duration = currentEvent->time;
        if (currentEvent->eventType == InputEvent::EventType::Move) {
            // A zero or negative time lands on the target at once.
            const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
            // The share applies to the way still left, not to the way from the start: from 0 to
            // 10, t = 0.5 gives 5, and t = 0.75 then gives 8.75.
            const float x = static_cast<float>(position->x);
            const float y = static_cast<float>(position->y);
            position->Set(x + (currentEvent->position.x - x) * t, y + (currentEvent->position.y - y) * t);
        }
        // Checked after the move, so a Move that ends here has just landed on its target with t =
        // 1.
        if (elapsed > duration) {
            currentEvent.reset();
            // Listeners run before the check for the end below, so events they add to the queue
            // keep the script playing.
            if (pendingEvents.empty()) EventsCompleted();
        }
    } else if (!pendingEvents.empty()) {
        const InputEventPtr next = pendingEvents.front();
        pendingEvents.erase(pendingEvents.begin());
        Start(next);
    }
    if (pendingEvents.empty() && !currentEvent) {
        // A looping script refills itself and plays on; an empty one stops.
        if (loop && !recordedEvents.empty())
            Play();
        else
            playing = false;
    }
}

}  // namespace slicing
