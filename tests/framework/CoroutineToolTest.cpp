#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/text/FloatTimeCounter.h"

namespace Corvane {
namespace {

class CoroutineToolTest : public test::FrameworkTest {
protected:
    // Runs frames until `limit`; returns the frame (1-based) in which `flag` was first set, or 0.
    int FrameOf(const std::string& flag, int limit, float dt) {
        for (int f = 1; f <= limit; ++f) {
            engine::Runtime::Get().Step(dt);
            for (const auto& e : events)
                if (e == flag) return f;
        }
        return 0;
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }
    std::vector<std::string> events;
};

TEST_F(CoroutineToolTest, HostIsOnePersistentObject) {
    CoroutineTool* host = CoroutineTool::I();
    EXPECT_EQ(CoroutineTool::I(), host);
    EXPECT_EQ(host->gameObject()->name(), "CoroutineProvider");
    EXPECT_EQ(host->gameObject()->scene(), engine::Runtime::Get().scenes().persistentScene());

    engine::GameObject::Destroy(host->gameObject());
    Frames(1);
    CoroutineTool* again = CoroutineTool::I();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "CoroutineProvider");
}

TEST_F(CoroutineToolTest, WaitsEndOnTheExactFrame) {
    struct Case {
        const char* what;
        int kind;  // 0 timed, 1 conditional
        float time;
        int conditionFrom;  // frame from which the condition holds; 0 = no condition
        float dt;
        const char* outcome;
        int frame;
    };
    const Case cases[] = {
        {"timed 0.5 s in steps of 0.125", 0, 0.5f, 0, 0.125f, "done", 4},
        {"timed 0 ends in the next sweep", 0, 0.0f, 0, 0.02f, "done", 1},
        {"timed 0.3 s in steps of 0.25", 0, 0.3f, 0, 0.25f, "done", 2},
        {"condition holds at frame 3", 1, 1.0f, 3, 0.125f, "done", 3},
        {"condition true as time runs out counts as done", 1, 0.25f, 3, 0.125f, "done", 3},
        {"no condition fails once time is below 0", 1, 0.25f, 0, 0.125f, "failed", 3},
        {"time limit of exactly 0 fails in the first sweep", 1, 0.0f, 0, 0.125f, "failed", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime::Reset();
        events.clear();
        int frame = 0;
        auto* host = CoroutineTool::I();
        host->onUpdate = [&frame] { ++frame; };
        if (c.kind == 0) {
            host->AddWait(1, Note("done"), c.time);
        } else {
            std::function<bool()> condition;
            if (c.conditionFrom > 0) condition = [&frame, c] { return frame >= c.conditionFrom; };
            host->AddWait(1, Note("done"), Note("failed"), condition, c.time);
        }
        EXPECT_EQ(FrameOf(c.outcome, 10, c.dt), c.frame);
        Frames(3, c.dt);
        EXPECT_EQ(events.size(), 1u);  // one outcome, once
        EXPECT_TRUE(host->dicWaitBundle.empty());
    }
}

TEST_F(CoroutineToolTest, IdsAreTakenUntilTheirSweepEnds) {
    auto* host = CoroutineTool::I();
    host->AddWait(1, Note("first"), 0.04f);
    host->AddWait(
        1, Note("second"), Note("failed"), [] { return true; }, 5.0f);  // same id: ignored
    host->AddWait(
        2,
        [this, host] {
            events.push_back("two");
            host->AddWait(2, Note("same id again"), 0.0f);  // still taken in this sweep
            host->AddWait(3, Note("three"), 0.0f);          // counted from the next frame
        },
        0.0f);

    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"two"}));
    Frames(1);
    std::sort(events.begin() + 1, events.end());  // the order among waits is not defined
    EXPECT_EQ(events, (std::vector<std::string>{"two", "first", "three"}));
    Frames(3);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(CoroutineToolTest, CompletesResourceLoadsAtThePhysicsStep) {
    auto* host = CoroutineTool::I();
    auto request = std::make_shared<QvResourceRequest>();
    request->request = engine::Resources::LoadAsync<engine::TextAsset>("scenes/Main");
    std::vector<std::shared_ptr<engine::Asset>> got;
    request->onComplete = [&got](const std::shared_ptr<engine::Asset>& a) { got.push_back(a); };
    host->AddQvResourceRequest(request);

    Frames(1, 0.01f);  // the load is done, but no physics step ran
    EXPECT_TRUE(got.empty());
    Frames(1, 0.01f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0], nullptr);
    EXPECT_TRUE(host->reList.empty());
    Frames(3);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(CoroutineToolTest, RoutinesOutliveTheirOwnerAndSceneLoads) {
    engine::GameObject::Create("screen");
    int steps = 0;
    auto routine = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame{};
        }
    };
    CoroutineTool::I()->StartCoroutine(routine(steps));
    engine::Runtime::Get().scenes().LoadSceneFromText("Other", R"({"objects": []})");
    Frames(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(CoroutineToolTest, TimeCounterReadsRealTime) {
    FloatTimeCounter never;
    Frames(5, 0.1f);
    engine::Time::SetTimeScale(0.0f);
    FloatTimeCounter counter;
    counter.ResetCounter();
    Frames(2, 0.25f);
    EXPECT_NEAR(never.GetPassTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(counter.GetPassTime(), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Corvane
