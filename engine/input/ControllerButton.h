#pragma once
// The buttons of a game controller in the Xbox layout, numbered as SDL's
// game controller API numbers them.

namespace engine {

enum class ControllerButton {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,  // "View"
    Guide = 5,
    Start = 6,  // "Menu"
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,  // "Left Bumper"
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14,
};

}  // namespace engine
