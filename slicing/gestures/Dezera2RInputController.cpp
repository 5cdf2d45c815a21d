/*
 * Keeps the state of each pointer and hands it to the gesture code. Refresh moves the flags on by
 * one frame, from a script or from the device, and the getters read them until the next Refresh,
 * so it has to run before the gestures look. Calls that take an id go through Pointer, which turns
 * a bad id into an error line and null. The recording methods fill the event list of a pointer,
 * for use when its raw input is off.
 */
#include "slicing/gestures/Dezera2RInputController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace slicing {

// The single bounds check: id -1 or 10 logs the calling operation and gives null, which the
// callers turn into false, a zero point or no action.
const InputPointer* Dezera2RInputController::Pointer(int id, std::string_view operation) const {
    if (id < 0 || id >= pointerCount) {
        engine::Log::Errorf("Dezera2RInputController.{}: pointer id {} is out of range (0..{})", operation,
                            id, pointerCount - 1);
        return nullptr;
    }
    return &pointers[static_cast<size_t>(id)];
}

// The cast is sound because this overload runs only on a non-const controller, whose pointers
// array is non-const too.
InputPointer* Dezera2RInputController::Pointer(int id, std::string_view operation) {
    return const_cast<InputPointer*>(std::as_const(*this).Pointer(id, operation));
}

// For a valid id this is the pointer's own point, not a copy, so copy it before changing or
// storing it.
geometry::Vector2DPtr Dezera2RInputController::GetInputPosition(int id) const {
    const InputPointer* p = Pointer(id, "GetInputPosition");
    return p ? p->position : geometry::Vector2D::Zero();
}

// Passes the getter's own name to the error line; the null test makes a bad id read as false.
#define SLICING_INPUT_FLAG(Name, field)                \
    bool Dezera2RInputController::Name(int id) const { \
        const InputPointer* p = Pointer(id, #Name);    \
        return p && p->field;                          \
    }
SLICING_INPUT_FLAG(GetInputClicked, clicked)
SLICING_INPUT_FLAG(GetInputPressed, pressed)
SLICING_INPUT_FLAG(GetInputHolding, holding)
SLICING_INPUT_FLAG(GetInputReleased, released)
SLICING_INPUT_FLAG(GetSlicingEnabled, slicingEnabled)
SLICING_INPUT_FLAG(GetVisualsEnabled, visualsEnabled)
SLICING_INPUT_FLAG(Playing, playing)
#undef SLICING_INPUT_FLAG

#define SLICING_INPUT_SWITCH(Name, field)                           \
    void Dezera2RInputController::Name(bool value, int id) {        \
        if (InputPointer* p = Pointer(id, #Name)) p->field = value; \
    }
SLICING_INPUT_SWITCH(SetSlicingState, slicingEnabled)
SLICING_INPUT_SWITCH(SetVisualsState, visualsEnabled)
SLICING_INPUT_SWITCH(SetRawInput, rawInput)
SLICING_INPUT_SWITCH(SetLoop, loop)
#undef SLICING_INPUT_SWITCH

void Dezera2RInputController::Record(InputEvent::EventType type, engine::Vector2 position, float time, int id,
                                     std::string_view operation) {
    // Events are appended in call order; their times are not sorted here.
    if (InputPointer* p = Pointer(id, operation))
        p->recordedEvents.push_back(std::make_shared<InputEvent>(type, position, time));
}

void Dezera2RInputController::SetMouse(engine::Vector2 position, float time, int id) {
    Record(InputEvent::EventType::SetPosition, position, time, id, "SetMouse");
}
void Dezera2RInputController::PressMouse(float time, int id) {
    Record(InputEvent::EventType::Press, engine::Vector2(0.0f), time, id, "PressMouse");
}
void Dezera2RInputController::MoveMouse(engine::Vector2 position, float time, int id) {
    Record(InputEvent::EventType::Move, position, time, id, "MoveMouse");
}
void Dezera2RInputController::ReleaseMouse(float time, int id) {
    Record(InputEvent::EventType::Release, engine::Vector2(0.0f), time, id, "ReleaseMouse");
}

void Dezera2RInputController::ClearActions(int id) {
    if (InputPointer* p = Pointer(id, "ClearActions")) p->recordedEvents.clear();
}
void Dezera2RInputController::Play(int id) {
    if (InputPointer* p = Pointer(id, "Play")) p->Play();
}
void Dezera2RInputController::Stop(int id) {
    // Stop and Resume flip only this flag and leave the recorded events alone.
    if (InputPointer* p = Pointer(id, "Stop")) p->playing = false;
}
void Dezera2RInputController::Resume(int id) {
    if (InputPointer* p = Pointer(id, "Resume")) p->playing = true;
}
void Dezera2RInputController::AddCompletedEvents(const InputPointer::InputCompleted& listener, int id) {
    if (InputPointer* p = Pointer(id, "AddCompletedEvents")) p->controllerEvents.Add(listener);
}

void Dezera2RInputController::Refresh() {
    const int touchCount = engine::Input::touchCount();
    if (multiTouch && touchCount > 0) touchDetected = true;
    // With multiTouch off, pointers 1 to 9 are not refreshed and keep their last state.
    const int served = multiTouch ? pointerCount : 1;
    for (int id = 0; id < served; ++id) {
        InputPointer& p = pointers[static_cast<size_t>(id)];
        p.clicked = false;
        // Holding is pressed as it was one frame earlier. For a mouse press in frame 1 and release
        // in frame 3, it is false in frame 1 and true in frames 2 and 3, so gestures can still
        // move their end point in the frame of the release.
        p.holding = p.pressed;
        if (!p.rawInput)
            p.ScriptStep();
        else
            RefreshDevice(p, id, touchCount);
    }
}

// The order of the branches ranks the sources: a touch at this index first, then a plain reset
// once touches are in use, and the mouse last, for pointer 0 only.
void Dezera2RInputController::RefreshDevice(InputPointer& p, int id, int touchCount) {
    if (id < touchCount) {
        // By index in the touch list, not by finger id.
        const engine::Touch touch = engine::Input::GetTouch(id);
        const bool old = p.pressed;
        p.clicked = !old;
        p.pressed = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
        if (p.pressed) p.position = GetTouchPosition(touch.position.x, touch.position.y);
        p.released = old && !p.pressed;
    } else if (touchDetected) {
        // A pointer whose touch has left the list is reset with no release reported; a touch
        // release shows only while the touch is still listed.
        p.released = false;
        p.pressed = false;
    } else if (id == 0) {
        const bool old = p.pressed;
        const bool held = engine::Input::GetMouseButton(0);
        if (held && !old) p.clicked = true;
        p.position = GetMousePosition();
        p.pressed = held;
        p.released = old && !held;
    }
}

geometry::Vector2DPtr Dezera2RInputController::GetTouchPosition(float x, float y) {
    const engine::Vector3 w = engine::Input::ScreenToWorldPoint(engine::Vector3(x, y, 0.0f));
    return geometry::MakePoint(w.x, w.y);
}

geometry::Vector2DPtr Dezera2RInputController::GetMousePosition() {
    const engine::Vector3 m = engine::Input::mousePosition();
    return GetTouchPosition(m.x, m.y);
}

}  // namespace slicing
