/*
 * Measures elapsed real time by subtracting a stored start reading from the current one;
 * construction and Reset both take that reading.
 */
#include "geometry/TimerHelper.h"

#include "engine/core/Time.h"

namespace geometry {

TimerHelper::TimerHelper() : startTime(engine::Time::realtimeSinceStartup()) {}

float TimerHelper::Get() const {
    return engine::Time::realtimeSinceStartup() - startTime;
}

float TimerHelper::GetMillisecs() const {
    return (engine::Time::realtimeSinceStartup() - startTime) * 1000.0f;
}

void TimerHelper::Reset() {
    startTime = engine::Time::realtimeSinceStartup();
}

}  // namespace geometry
