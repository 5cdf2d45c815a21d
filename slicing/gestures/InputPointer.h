#pragma once
// The state of one pointer: position, press flags, the two gesture switches
// and the script that drives it when it is taken off the device.

#include <optional>
#include <vector>

#include "geometry/TimerHelper.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/InputEvent.h"
#include "slicing/object/SliceEventList.h"
#include "slicing/object/SliceListener.h"

namespace slicing {

class InputPointer {
public:
    // Called when a script has played to its end.
    using InputCompleted = SliceListener<void()>;

    bool visualsEnabled = true;
    bool slicingEnabled = true;
    bool released = false;
    bool pressed = false;
    bool holding = false;
    bool clicked = false;
    geometry::Vector2DPtr position = geometry::Vector2D::Zero();
    bool playing = false;
    bool loop = false;
    bool rawInput = true;
    std::vector<InputEventPtr> pendingEvents;
    std::vector<InputEventPtr> recordedEvents;
    InputEventPtr currentEvent;
    std::optional<geometry::TimerHelper> eventTimer;
    SliceEventList<InputCompleted> controllerEvents{"controllerEvents"};

    // Restarts the recorded script from its first event.
    void Play();
    void EventsCompleted();
    // One refresh of a pointer driven by its script.
    void ScriptStep();

private:
    void Start(const InputEventPtr& event);
};

}  // namespace slicing
