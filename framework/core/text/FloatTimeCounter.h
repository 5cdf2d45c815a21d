#pragma once
// A stopwatch on real time since start-up (time scale ignored).

namespace Corvane {

class FloatTimeCounter {
public:
    void ResetCounter();
    float GetPassTime() const;

    float time = 0.0f;  // real time at the last reset
};

}  // namespace Corvane
