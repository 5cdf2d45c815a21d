/*
 * Sends finished text to the engine log at three levels and times one section: BeginTimer stores a
 * label and start time in a shared static, which EndTimer reads to log the elapsed time.
 */
#include "framework/core/tools/debug/QvDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Corvane {
namespace {

struct TimerState {
    float mTimer = 0.0f;
    std::string mTimerStr;
};

TimerState& Timer() {
    static TimerState s;
    return s;
}

}  // namespace

void QvDebug::WriteInfo(const std::string& text) {
    engine::Log::Info(text);
}
void QvDebug::WriteWarning(const std::string& text) {
    engine::Log::Warning(text);
}
void QvDebug::WriteError(const std::string& text) {
    engine::Log::Error(text);
}

void QvDebug::BeginTimer(const std::string& label) {
    // A second BeginTimer before EndTimer replaces the label and start, so timed sections cannot
    // nest.
    Timer().mTimerStr = label;
    Timer().mTimer = engine::Time::realtimeSinceStartup();
}

void QvDebug::EndTimer() {
    // The stored start is not cleared, so calling EndTimer again measures from the same
    // BeginTimer.
    const float elapsed = engine::Time::realtimeSinceStartup() - Timer().mTimer;
    Log(fmt::format("{}消耗时间: {}", Timer().mTimerStr, elapsed));
}

void QvDebug::ResetForTests() {
    Timer() = TimerState{};
    ResetReporter();
}

}  // namespace Corvane
