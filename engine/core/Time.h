#pragma once
// Game time of the frame loop. In the app it follows the real clock; in
// tests it advances by exactly the step each Runtime::Step is given.

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled duration of this frame
    static float unscaledDeltaTime();  // unscaled duration of this frame
    static float time();               // scaled seconds since start
    static double timeAsDouble();
    static float unscaledTime();  // unscaled seconds since start
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();  // real seconds since start, pause and scale ignored
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();  // physics step, 0.02 s by default
    static void SetFixedDeltaTime(float dt);
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();  // frames started so far
    static bool inFixedTimeStep();
};

}  // namespace engine
