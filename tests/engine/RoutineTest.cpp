// Routines under stepped time: each wait ends on an exact frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Has no behaviour of its own; the tests need some component to start routines on.
class Host : public Component {
    ENGINE_COMPONENT(Host)
};

class RoutineTest : public test_support::EngineTest {
protected:
    // Creates the host on first use and caches the raw pointer. After Runtime::Reset the cache
    // must be set to null, or the next call hands back a component of the old runtime.
    Host* host() {
        if (!host_) host_ = GameObject::Create("host")->AddComponent<Host>();
        return host_;
    }
    Host* host_ = nullptr;
};

struct WaitCase {
    const char* name;
    // Only makes the routine. The lambdas in the table are not coroutines themselves, so nothing
    // in a routine depends on the lambda after it returns.
    std::function<Routine(long long&)> routine;
    long long expectedFrame;  // frame in which the routine resumes
};

// The coroutine keeps f as a reference, so the caller's variable must outlive the routine; this
// holds for the helpers below too.
Routine WaitSeconds(long long& f, float s) {
    co_await WaitForSeconds{s};
    f = Time::frameCount();
}
Routine WaitRealtime(long long& f, float s) {
    co_await WaitForSecondsRealtime{s};
    f = Time::frameCount();
}
Routine WaitFrames(long long& f, int n) {
    for (int i = 0; i < n; ++i) co_await NextFrame{};
    f = Time::frameCount();
}
Routine WaitFrameCount(long long& f, long long target) {
    co_await WaitUntil{[target] { return Time::frameCount() >= target; }};
    f = Time::frameCount();
}
Routine WaitWhileBefore(long long& f, long long target) {
    // The mirror of WaitUntil: the wait goes on while the predicate is true, so target 6 resumes
    // in frame 6, the first with frameCount() < 6 false.
    co_await WaitWhile{[target] { return Time::frameCount() < target; }};
    f = Time::frameCount();
}
Routine Inner(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
}
Routine Outer(long long& f) {
    // The outer routine goes on in the same frame in which the inner one ends: three inner waits
    // give frame 3, not 4.
    co_await Inner(3);
    f = Time::frameCount();
}

// A timed wait ends in the first frame whose time reaches it: 0.25 s is not over at 0.1 or 0.2,
// but is at 0.3, so frame 3. A wait of zero seconds still gives up control once and resumes in
// frame 1.
TEST_F(RoutineTest, WaitsEndOnTheExactFrame) {
    // Started before frame 1 at time 0; frames are 0.1 s.
    const std::vector<WaitCase> cases = {
        {"one second", [](long long& f) { return WaitSeconds(f, 1.0f); }, 10},
        {"zero seconds", [](long long& f) { return WaitSeconds(f, 0.0f); }, 1},
        {"a quarter second", [](long long& f) { return WaitSeconds(f, 0.25f); }, 3},
        {"real seconds", [](long long& f) { return WaitRealtime(f, 0.5f); }, 5},
        {"three frames", [](long long& f) { return WaitFrames(f, 3); }, 3},
        {"until frame 4", [](long long& f) { return WaitFrameCount(f, 4); }, 4},
        {"while before frame 6", [](long long& f) { return WaitWhileBefore(f, 6); }, 6},
        {"inner routine of three frames", [](long long& f) { return Outer(f); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh frame count and clock, since the expected frames count from
        // zero.
        Runtime::Reset();
        host_ = nullptr;
        long long frame = -1;
        host()->StartCoroutine(c.routine(frame));
        // The value -1 means not resumed yet. The limit of 20 steps turns a wait that never ends
        // into a failed comparison instead of a hang.
        for (int i = 0; i < 20 && frame < 0; ++i) Runtime::Get().Step(0.1f);
        EXPECT_EQ(frame, c.expectedFrame);
    }
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
    long long scaled = -1, real = -1;
    Time::SetTimeScale(0.5f);
    host()->StartCoroutine(WaitSeconds(scaled, 1.0f));
    host()->StartCoroutine(WaitRealtime(real, 1.0f));
    // At scale 0.5 a step of 0.1 s adds 0.05 s of scaled time, so one scaled second takes 20 steps
    // and one real second 10. Thirty steps leave room for both.
    for (int i = 0; i < 30; ++i) Runtime::Get().Step(0.1f);
    EXPECT_EQ(real, 10);
    EXPECT_EQ(scaled, 20);
}

Routine Fixed(std::vector<long long>& steps) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForFixedUpdate{};
        steps.push_back(Runtime::Get().time.fixedStepCount);
    }
}
Routine EndOfFrame(std::vector<long long>& frames) {
    co_await WaitForEndOfFrame{};
    frames.push_back(Time::frameCount());
    // Asked for at the end of frame 1, this wait must last until the end of frame 2 and not
    // complete at once.
    co_await WaitForEndOfFrame{};
    frames.push_back(Time::frameCount());
}

TEST_F(RoutineTest, PhysicsAndEndOfFrameWaits) {
    std::vector<long long> steps, frames;
    host()->StartCoroutine(Fixed(steps));
    host()->StartCoroutine(EndOfFrame(frames));
    Runtime::Get().Step(0.04f);  // two physics steps
    Runtime::Get().Step(0.02f);
    // The first frame resumes the routine in both of its physics steps (1 and 2), the shorter
    // second frame once (3).
    EXPECT_EQ(steps, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(frames, (std::vector<long long>{1, 2}));
}

Routine Forever(int& ticks) {
    for (;;) {
        // Counts before waiting, so ticks is 1 as soon as the routine is started and grows by one
        // per frame.
        ++ticks;
        co_await NextFrame{};
    }
}
Routine Throws(bool& after) {
    co_await NextFrame{};
    throw std::runtime_error("boom");
    after = true;
}

TEST_F(RoutineTest, RoutinesStopWithTheirHostAndOnRequest) {
    int a = 0, b = 0, c = 0;
    Coroutine ca = host()->StartCoroutine(Forever(a));
    host()->StartCoroutine(Forever(b));
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(Forever(c));
    EXPECT_EQ(a, 1) << "a routine runs at once up to its first wait";
    Frames(2);
    EXPECT_EQ(a, 3);
    host()->StopCoroutine(ca);
    EXPECT_FALSE(ca.running());
    other->gameObject()->SetActive(false);  // deactivation stops its routines
    Frames(2);
    EXPECT_EQ(a, 3);
    // Only the routine behind ca was stopped; b runs on the same host and goes from 3 to 5.
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 3);
    other->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(c, 3) << "stopped routines do not come back";
    EXPECT_EQ(b, 6);
    GameObject::Destroy(host()->gameObject());
    Frames(2);
    EXPECT_EQ(b, 6);

    bool after = false;
    // Runs on other because host_ still points at the component of the destroyed object. The
    // exception ends up in the log and does not leave Frames.
    other->StartCoroutine(Throws(after));
    Frames(2);
    EXPECT_FALSE(after);
    EXPECT_TRUE(log().Contains("boom"));
}

Routine UntilWithCaptures(std::shared_ptr<int> counter, std::string label, std::vector<std::string>& out) {
    // The routine's parameters live across its waits: capture them by reference.
    co_await WaitUntil{[&] { return *counter >= 3 && !label.empty(); }};
    out.push_back(label);
    co_await WaitWhile{[&] { return *counter < 5 && !label.empty(); }};
    out.push_back(label + "!");
}

TEST_F(RoutineTest, ConditionalWaitsWithCapturingPredicates) {
    auto counter = std::make_shared<int>(0);
    std::vector<std::string> out;
    host()->StartCoroutine(UntilWithCaptures(counter, std::string(40, 'x'), out));
    for (int i = 0; i < 8; ++i) {
        // Raised before each frame, so the first wait sees 3 in the third frame and the second
        // wait sees 5 in the fifth.
        ++*counter;
        Frames(1);
    }
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].size(), 41u);
}

}  // namespace
