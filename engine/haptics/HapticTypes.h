#pragma once
// The haptic patterns a phone plays, in the order of the phone's haptics
// library.

namespace engine {

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

}  // namespace engine
