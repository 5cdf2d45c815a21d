#pragma once
// A short vibration of the device. The desktop has no vibrator: it keeps
// each request's length (ms) so that callers can be checked.

#include <vector>

namespace game {

class Vibration {
public:
    // Length of one vibration where the device takes a duration.
    static constexpr int kVibrateMs = 10;

    static void Vibrate();
    // Lengths of the vibrations asked for since the last reset.
    static const std::vector<int>& Requests() { return requests_; }
    static void ResetForTests() { requests_.clear(); }

private:
    static inline std::vector<int> requests_;
};

}  // namespace game
