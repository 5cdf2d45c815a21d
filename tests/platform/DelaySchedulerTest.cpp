/*
 * Runs delayed tasks on simulated time and counts what ran. The tests schedule lambdas that write
 * to local variables, move time on with the fixture's Seconds, and then read the results. A named
 * task can be replaced or stopped through its name, and a pending task also depends on the game's
 * time scale and on its host being alive.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/core/Time.h"
#include "platform/tools/DelayScheduler.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using DelaySchedulerTest = ToolsTest;

TEST_F(DelaySchedulerTest, TaskRunsOnceAfterItsDelayOfGameTime) {
    int runs = 0;
    DelayScheduler::Schedule(0.5f, [&] { ++runs; });
    Seconds(0.4f);
    EXPECT_EQ(runs, 0);
    // At scale zero the next second adds no game time, so the task stays at 0.4 s of its 0.5 s;
    // the 0.2 s after the scale returns bring it to 0.6 s, past its delay.
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.2f);
    EXPECT_EQ(runs, 1);
    Seconds(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelaySchedulerTest, NamedTaskScheduledAgainRunsOnlyTheLast) {
    std::vector<std::string> ran;
    DelayScheduler::Schedule("save", 0.2f, [&] { ran.push_back("first"); });
    DelayScheduler::Schedule("save", 0.5f, [&] { ran.push_back("second"); });
    DelayScheduler::Schedule("other", 0.1f, [&] { ran.push_back("other"); });
    Seconds(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"other", "second"}));
}

TEST_F(DelaySchedulerTest, StopScheduleCancelsByName) {
    int runs = 0;
    DelayScheduler::Schedule("save", 0.2f, [&] { ++runs; });
    DelayScheduler::StopSchedule("save");
    DelayScheduler::StopSchedule("never scheduled");
    Seconds(0.5f);
    EXPECT_EQ(runs, 0);

    // A name that has run is forgotten: stopping it later touches nothing.
    DelayScheduler::Schedule("save", 0.1f, [&] { ++runs; });
    Seconds(0.2f);
    DelayScheduler::StopSchedule("save");
    EXPECT_EQ(runs, 1);
}

TEST_F(DelaySchedulerTest, TaskWhoseHostIsGoneNeverRuns) {
    int runs = 0;
    DelayScheduler::Schedule(0.2f, [&] { ++runs; });
    DelayScheduler::Schedule("named", 0.2f, [&] { ++runs; });
    engine::GameObject::Destroy(host->gameObject());
    Seconds(0.5f);
    EXPECT_EQ(runs, 0);

    // With the host already gone, this call itself is refused and the log names the task.
    DelayScheduler::Schedule("late", 0.1f, [&] { ++runs; });
    Seconds(0.5f);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Logged("late"));
}

TEST_F(DelaySchedulerTest, NoHostIsLoggedAndTheTaskDropped) {
    DelayScheduler::Init(nullptr);
    int runs = 0;
    DelayScheduler::Schedule(0.1f, [&] { ++runs; });
    Seconds(0.3f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST_F(DelaySchedulerTest, NameScheduledFromItsOwnTaskIsNoLongerStoppable) {
    int first = 0, second = 0;
    DelayScheduler::Schedule("loop", 0.1f, [&] {
        ++first;
        DelayScheduler::Schedule("loop", 0.2f, [&] { ++second; });
    });
    Seconds(0.15f);
    EXPECT_EQ(first, 1);
    // The inner task is due about 0.3 s in, so it is still pending here, yet this stop leaves it
    // running.
    DelayScheduler::StopSchedule("loop");
    Seconds(0.4f);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
