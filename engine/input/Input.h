#pragma once
// Reading input: touches, mouse, keys, named axes and buttons, screen to
// world conversion and whether the pointer is over the UI.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

class Input {
public:
    static int touchCount();
    // Touch i of this frame (0..touchCount-1); a default touch and an error
    // line when out of range.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return true; }

    // Buttons 0 (left), 1 (right) and 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8, in typing order).
    static std::string inputString();
    // Text input (on-screen keyboard, IME) on while a text field edits.
    static void StartTextInput();
    static void StopTextInput();
    // The clipboard's text.
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);

    // Named axes and buttons of the input settings; an unknown name gives 0
    // or false and one error line.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static void ResetInputAxes();

    // Screen point (pixels, z = distance in front of the camera) to world,
    // through the hook the renderer sets for the main camera; without one,
    // an orthographic camera of size 5 at (0, 0, -10) looking along +z.
    static Vector3 ScreenToWorldPoint(const Vector3& screenPoint);
    static void SetScreenToWorld(std::function<Vector3(const Vector3&)> convert);
    static Vector3 OrthographicScreenToWorld(const Vector3& screenPoint, const Vector3& cameraPosition,
                                             float orthographicSize, const Vector2& screenSize);

    // Whether the pointer (a touch's finger id, or -1 for the mouse) is over
    // the UI: false until the UI sets a hook.
    static bool IsPointerOverUI(int pointerId = -1);
    static void SetPointerOverUI(std::function<bool(int)> test);
};

}  // namespace engine
