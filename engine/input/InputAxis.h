#pragma once
// One named input axis or button of the input settings.

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputAxisSettings {
    enum class Type { Keys = 0, Mouse = 1, Joystick = 2 };

    std::string name;
    Type type = Type::Keys;
    // Keys: the buttons that push the value up and down (also the button
    // that GetButton reads).
    KeyCode positive = KeyCode::None, negative = KeyCode::None;
    KeyCode altPositive = KeyCode::None, altNegative = KeyCode::None;
    float gravity = 3.0f;      // units per second back to 0
    float sensitivity = 3.0f;  // units per second towards the target (keys), scale (mouse, joystick)
    float dead = 0.001f;       // joystick dead zone
    bool snap = true;          // jump to 0 when the opposite key is pressed
    bool invert = false;
    // Mouse: 0 x motion, 1 y motion, 2 wheel. Joystick: 0 left x, 1 left y,
    // 2 right x, 3 right y, 4 left trigger, 5 right trigger, 6 pad x, 7 pad y.
    int axis = 0;
};

}  // namespace engine
