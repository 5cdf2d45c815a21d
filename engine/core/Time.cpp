/*
 * Answers time queries from the TimeState that the Runtime holds; nothing is stored here. Inside a
 * fixed step, deltaTime and time switch to the physics values, so callers need not ask which kind
 * of step they are in.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
Runtime::TimeState& T() {
    return Runtime::Get().time;
}
}  // namespace

float Time::deltaTime() {
    // A fixed step of 0.02 at time scale 0.5 gives 0.01.
    return T().inFixedStep ? T().fixedDeltaTime * T().timeScale : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
double Time::timeAsDouble() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return T().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float dt) {
    // The negated test also refuses NaN, for which dt > 0 is false; the old step then stays.
    if (!(dt > 0.0f)) {
        Log::Errorf("fixed time step must be positive, got {}", dt);
        return;
    }
    T().fixedDeltaTime = dt;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero is accepted; negative values and NaN leave the old scale in place.
    if (!(scale >= 0.0f)) {
        Log::Errorf("time scale must be zero or more, got {}", scale);
        return;
    }
    T().timeScale = scale;
}
long long Time::frameCount() {
    return T().frameCount;
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}

}  // namespace engine
