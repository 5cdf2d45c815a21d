#pragma once
// The buttons of an Xbox-layout controller; InputButton reads each from the
// engine's input button of its name (None has none).

#include <cstdint>

namespace Corvane {

enum class XboxControllerButtons : std::int32_t {
    None = 0,
    A = 1,
    B = 2,
    X = 3,
    Y = 4,
    Leftstick = 5,
    Rightstick = 6,
    View = 7,
    Menu = 8,
    LeftBumper = 9,
    RightBumper = 10,
};

}  // namespace Corvane
