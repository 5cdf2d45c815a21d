#pragma once
// A stopwatch on the engine's real time since start-up (time scale and
// pause do not affect it).

namespace geometry {

class TimerHelper {
public:
    float startTime = 0.0f;

    TimerHelper();
    static TimerHelper Create() { return TimerHelper(); }

    float Get() const;           // seconds since the start
    float GetMillisecs() const;  // the same in milliseconds
    void Reset();
};

}  // namespace geometry
