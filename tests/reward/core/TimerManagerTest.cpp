/*
 * Steps TimerManager on a hand-driven engine clock, then checks TimeHandle's text and time
 * conversions. Timers fire inside the update calls that Advance makes after a frame, so they are
 * seen only at step boundaries. CallActionDelta timers follow the scaled clock and CallActionDelay
 * timers the unscaled one; both take a callback, an interval, a count and a first delay, and
 * return an id that the pause, recover, fix and delete calls expect.
 */
#include "reward/core/services/TimerManager.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "reward/core/services/TimeHandle.h"
#include "tests/support/EngineFixture.h"

namespace rv = Torvik::Bramble::RvSDK;

namespace {

class TimerManagerTest : public test_support::EngineTest {
protected:
    rv::TimerManager& timers() { return rv::TimerManager::Instance(); }
    // Frames of `dt` seconds, each followed by the host's two update calls.
    void Advance(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // The frame comes first so that both updates see the new time.
            Frames(1, dt);
            timers().DoUpdate();
            timers().DoFixUpdate();
        }
    }
};

TEST_F(TimerManagerTest, FirstDelayCountsFromTheLastSampledClock) {
    Advance(40, 0.25f);  // scaled time 10
    ASSERT_FLOAT_EQ(engine::Time::time(), 10.0f);
    std::vector<float> firedAt;
    const int id = timers().CallActionDelta([&] { firedAt.push_back(engine::Time::time()); }, 1, 1, 2.5f);
    // Ids start at 1, which leaves 0 free to mean a refused timer.
    EXPECT_EQ(id, 1);
    Advance(20, 0.25f);
    // Registered at 10 s with a first delay of 2.5 s, it fires at 12.5 s. Steps of 0.25 s are
    // exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(firedAt, std::vector<float>{12.5f});
    EXPECT_FALSE(timers().ContainTimer(id));
}

TEST_F(TimerManagerTest, CountsAndIntervalsAcrossSteps) {
    struct Case {
        float interval;
        int count;
        float dt;
        int frames;
        int expected;
    };
    // With a first delay of 0 the first call comes one interval after the start. In the first row
    // 16 steps of 0.25 s make 4 s, so calls at 0.5, 1.0 and so on up to 4.0 give 8. In the second
    // row two intervals fit into each step, yet the missed one is not made up. The last row is
    // done at 4 s of its 10.
    const Case cases[] = {
        {0.5f, 0, 0.25f, 16, 8},   // every 0.5 s without end
        {0.125f, 0, 0.25f, 4, 4},  // at most once per step
        {0.0f, 0, 0.25f, 5, 5},    // interval 0: every step
        {0.25f, 3, 0.25f, 20, 3}, {2.0f, 2, 0.5f, 20, 2},
    };
    for (const auto& c : cases) {
        int fired = 0;
        const int id = timers().CallActionDelta([&] { ++fired; }, c.interval, c.count, 0);
        Advance(c.frames, c.dt);
        EXPECT_EQ(fired, c.expected) << c.interval << " x" << c.count;
        // Count 0 means endless, so only those timers are still registered; the others removed
        // themselves after their last call.
        EXPECT_EQ(timers().ContainTimer(id), c.count == 0);
        timers().DeleteTimer(id);
        EXPECT_FALSE(timers().ContainTimer(id));
    }
}

TEST_F(TimerManagerTest, NegativeSettingsAreRefusedExceptADeltaStart) {
    int fired = 0;
    EXPECT_EQ(timers().CallActionDelay([&] { ++fired; }, 1, 1, -1), 0);
    EXPECT_EQ(timers().CallActionDelay([&] { ++fired; }, -1, 1, 1), 0);
    EXPECT_EQ(timers().CallActionDelta([&] { ++fired; }, 1, -1, 1), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 3);
    // A negative first delay puts the due time in the past, so the timer fires at the very next
    // step, 0.02 s later, without waiting out its interval of 1 s.
    const int id = timers().CallActionDelta([&] { ++fired; }, 1, 1, -1);
    EXPECT_NE(id, 0);
    Advance(1, 0.02f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, ThrowingCallbackIsLoggedCountedAndDoesNotStopOthers) {
    int thrown = 0, other = 0;
    const int bad = timers().CallActionDelta(
        [&] {
            ++thrown;
            throw std::runtime_error("boom");
        },
        0.5f, 2, 0);
    timers().CallActionDelta([&] { ++other; }, 0.5f, 0, 0);
    Advance(8, 0.25f);
    // A call that throws still uses up one of the two permitted calls, so the timer ends after 1
    // s. The other timer fires at 0.5, 1, 1.5 and 2 s as if nothing had happened.
    EXPECT_EQ(thrown, 2);
    EXPECT_EQ(other, 4);
    EXPECT_FALSE(timers().ContainTimer(bad));
    EXPECT_EQ(log().Count("boom"), 2);
}

TEST_F(TimerManagerTest, ScaledTimersStopWithTheTimeScaleUnscaledOnesGoOn) {
    engine::Time::SetTimeScale(0);
    int scaled = 0, unscaled = 0;
    timers().CallActionDelta([&] { ++scaled; }, 0.5f, 0, 0);
    const int delay = timers().CallActionDelay([&] { ++unscaled; }, 0.5f, 0, 0);
    Advance(8, 0.25f);
    EXPECT_EQ(scaled, 0);
    // The unscaled clock still advances 8 x 0.25 = 2 s, which is four intervals of 0.5 s.
    EXPECT_EQ(unscaled, 4);
    EXPECT_TRUE(timers().ContainTimer(delay));
    // The time scale is global, so it is put back for later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(TimerManagerTest, CallbacksThatAddOrDeleteTimersDuringAStep) {
    int later = 0, added = 0, self = 0;
    // Declared ahead of the timers because the callbacks capture them by reference and read them
    // only when they run, after the ids have been assigned.
    int laterId = 0, selfId = 0;
    // Ids rise in registration order, so the first timer runs before the second.
    timers().CallActionDelta(
        [&] {
            // Both timers are due in this step. The deletion must take effect at once, so a step
            // may not go on calling timers from a list made beforehand without checking that they
            // still exist.
            timers().DeleteTimer(laterId);
            // Already due when added, but it has to wait for the next step; otherwise a callback
            // that keeps adding due timers could hold a step forever.
            timers().CallActionDelta([&] { ++added; }, 1, 1, -1);
        },
        1, 1, 0);
    laterId = timers().CallActionDelta([&] { ++later; }, 1, 1, 0);
    selfId = timers().CallActionDelta(
        [&] {
            ++self;
            // An endless timer deletes itself while running, so it must not be scheduled again
            // once the callback returns.
            timers().DeleteTimer(selfId);
        },
        1, 0, 0);
    Advance(4, 0.25f);  // time 1: the first two come due
    EXPECT_EQ(later, 0);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(self, 1);
    EXPECT_FALSE(timers().ContainTimer(selfId));
    Advance(1, 0.25f);
    EXPECT_EQ(added, 1);
}

TEST_F(TimerManagerTest, PauseKeepsTheDueTimeAndResumeFiresAtTheNextStep) {
    int fired = 0;
    const int id = timers().CallActionDelta([&] { ++fired; }, 1, 1, 0);
    timers().PauseTimer(id);
    Advance(8, 0.25f);
    EXPECT_EQ(fired, 0);
    timers().RecoverTimer(id);
    Advance(1, 0.25f);
    // The timer was due at 1 s and is resumed at 2 s. It fires in the next step, at 2.25 s, and
    // does not wait another full interval.
    EXPECT_EQ(fired, 1);

    timers().PauseTimer(99);
    timers().RecoverTimer(99);
    timers().SetFixTimerStatus(99, true);
    timers().DeleteTimer(99);
    // Four calls use an unknown id but only three log it; one of them passes over it silently.
    EXPECT_EQ(log().Count("no timer with id 99"), 3);
}

TEST_F(TimerManagerTest, AllTimerOperationsCoverBothTablesAndCancelKeepsFixed) {
    int fired = 0;
    const int a = timers().CallActionDelay([&] { ++fired; }, 0.25f, 0, 0);
    const int b = timers().CallActionDelta([&] { ++fired; }, 0.25f, 0, 0);
    const int c = timers().CallActionDelta([&] { ++fired; }, 0.25f, 0, 0);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 2, 3}));  // one counter for both tables
    timers().PauseAllTimer();
    Advance(2, 0.25f);
    EXPECT_EQ(fired, 0);
    timers().RecoverAllTimer();
    Advance(1, 0.25f);
    // Each timer fires once after the pause; calls missed while paused are not caught up.
    EXPECT_EQ(fired, 3);

    // One timer from each table is marked fixed, so the cancel must honour the mark in both.
    timers().SetFixTimerStatus(a, true);
    timers().SetFixTimerStatus(c, true);
    timers().CancelAllTime();
    EXPECT_TRUE(timers().ContainTimer(a));
    EXPECT_FALSE(timers().ContainTimer(b));
    EXPECT_TRUE(timers().ContainTimer(c));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    timers().DeleteTimer(a);
    timers().DeleteTimer(c);
    EXPECT_TRUE(timers().Init());
    // After Init the id counter begins again at 1. The remaining timers are deleted first, so no
    // live timer holds that id.
    EXPECT_EQ(timers().CallActionDelta([] {}, 1, 1, 0), 1);
}

TEST(TimeHandleTest, ParseSecondPadsMinutesAndSeconds) {
    // Minutes are padded to two digits but never cut or turned into hours: 6001 s is 100 minutes
    // and 1 second.
    const std::pair<int, const char*> cases[] = {
        {65, "01:05"}, {600, "10:00"}, {0, "00:00"}, {59, "00:59"}, {599, "09:59"}, {6001, "100:01"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(rv::TimeHandle::ParseSecond(seconds), text) << seconds;
}

TEST(TimeHandleTest, MillisecondTimeStampsSince1970) {
    using namespace std::chrono;
    const auto moment =
        sys_days{year{2023} / November / 14} + hours{22} + minutes{13} + seconds{20} + milliseconds{5};
    // The moment is 1700000000 s after 1970 plus 5 ms. Values of this size are far below 2^53, so
    // a double holds them to the millisecond.
    EXPECT_DOUBLE_EQ(rv::TimeHandle::GetTimeSince1970(moment), 1700000000005.0);
    EXPECT_EQ(rv::TimeHandle::GetDateTimeByTimestamp(1700000000005.0), moment);
    // A time before 1970 is negative and must survive the round trip.
    EXPECT_DOUBLE_EQ(rv::TimeHandle::GetTimeSince1970(rv::TimeHandle::GetDateTimeByTimestamp(-1500.0)),
                     -1500.0);
    const double before = rv::TimeHandle::GetTimeSince1970(system_clock::now());
    const double now = rv::TimeHandle::GetTimestamp();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 60000);
}

TEST(TimeHandleTest, OneInstanceCountsFrom1970AndReadsTheClockOfAZone) {
    EXPECT_EQ(&rv::TimeHandle::Instance(), &rv::TimeHandle::Instance());
    EXPECT_EQ(rv::TimeHandle::Instance().startTime.time_since_epoch().count(), 0);
    const double utc = rv::TimeHandle::GetTimestamp();
    struct Case {
        const char* zone;
        double hours;  // ahead of UTC all year round
    } cases[] = {{"UTC", 0}, {"Asia/Shanghai", 8}, {"Asia/Kolkata", 5.5}, {"Pacific/Honolulu", -10}};
    for (const Case& c : cases) {
        const auto zoned = rv::TimeHandle::GetTimeStampByZone(c.zone);
        ASSERT_TRUE(zoned) << c.zone;
        // Kolkata's 5.5 hours are 19800000 ms, so an offset rounded to whole hours would fail. The
        // minute of tolerance covers the time since utc was read.
        EXPECT_NEAR(*zoned - utc, c.hours * 3600000.0, 60000.0) << c.zone;
    }
    // A name that is no known zone yields no value instead of falling back to UTC; that includes
    // the empty name and ones shaped like file paths.
    for (const char* bad : {"", "Nowhere/Atlantis", "../../etc/passwd", "/etc/passwd"})
        EXPECT_FALSE(rv::TimeHandle::GetTimeStampByZone(bad)) << bad;
}

}  // namespace
