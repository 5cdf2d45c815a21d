#pragma once
// Pointer states for the slicing gestures: ten pointers fed by touches (by
// index in the engine's touch list), by the mouse (pointer 0, until the
// first touch of the run) or by a script of timed events.

#include <array>
#include <string_view>

#include "engine/math/Math.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/InputPointer.h"

namespace slicing {

class Dezera2RInputController {
public:
    static constexpr int pointerCount = 10;

    std::array<InputPointer, pointerCount> pointers;
    bool multiTouch = true;
    // Set once a touch is seen while multiTouch is on; shared, never cleared.
    static inline bool touchDetected = false;

    // Reading. An id outside 0..9 gives an error line and false (or a new
    // zero vector).
    geometry::Vector2DPtr GetInputPosition(int id = 0) const;
    bool GetInputClicked(int id = 0) const;
    bool GetInputPressed(int id = 0) const;
    bool GetInputHolding(int id = 0) const;
    bool GetInputReleased(int id = 0) const;
    bool GetSlicingEnabled(int id = 0) const;
    bool GetVisualsEnabled(int id = 0) const;
    bool Playing(int id = 0) const;

    // Switches. An id outside 0..9 gives an error line and changes nothing.
    void SetSlicingState(bool state, int id = 0);
    void SetVisualsState(bool state, int id = 0);
    // true: touch and mouse; false: the pointer's script.
    void SetRawInput(bool value, int id = 0);
    void SetLoop(bool value, int id = 0);

    // Recording and playing a script.
    void SetMouse(engine::Vector2 position, float time, int id = 0);
    void PressMouse(float time, int id = 0);
    void MoveMouse(engine::Vector2 position, float time, int id = 0);
    void ReleaseMouse(float time, int id = 0);
    void ClearActions(int id = 0);
    void Play(int id = 0);
    void Stop(int id = 0);
    void Resume(int id = 0);
    void AddCompletedEvents(const InputPointer::InputCompleted& listener, int id = 0);

    // Once per frame.
    void Refresh();

    // World positions (depth 0) of a screen point and of the mouse.
    static geometry::Vector2DPtr GetTouchPosition(float x, float y);
    static geometry::Vector2DPtr GetMousePosition();

private:
    InputPointer* Pointer(int id, std::string_view operation);
    const InputPointer* Pointer(int id, std::string_view operation) const;
    void Record(InputEvent::EventType type, engine::Vector2 position, float time, int id,
                std::string_view operation);
    void RefreshDevice(InputPointer& p, int id, int touchCount);
};

}  // namespace slicing
