#pragma once
// The axes of an Xbox-layout controller; InputAxis reads each from the
// engine's input axis of its name (None has none).

#include <cstdint>

namespace Corvane {

enum class XboxControllerAxes : std::int32_t {
    None = 0,
    LeftstickHorizontal = 1,
    LeftstickVertical = 2,
    DpadHorizontal = 3,
    DpadVertical = 4,
    RightstickHorizontal = 5,
    RightstickVertical = 6,
    LeftTrigger = 7,
    RightTrigger = 8,
};

}  // namespace Corvane
