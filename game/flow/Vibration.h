#pragma once
// A short vibration of the device, through the engine's haptics (which the
// desktop records).

#include <vector>

namespace game {

class Vibration {
public:
    // Length of one vibration where the device takes a duration.
    static constexpr int kVibrateMs = 10;

    static void Vibrate();
    // Lengths (ms) of the vibrations the haptics kept since the engine's reset.
    static std::vector<int> Requests();
};

}  // namespace game
