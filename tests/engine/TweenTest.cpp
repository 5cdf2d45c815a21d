// Tweens under stepped time: values, eases, loops, delays, kills and targets.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TweenTest : public test_support::EngineTest {};

TEST_F(TweenTest, EasedValueReachesTheEndOnTimeAndCompletesOnce) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    for (const Case c : {Case{Ease::Linear, 5.0f}, Case{Ease::InQuad, 2.5f}, Case{Ease::OutQuad, 7.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        float x = 0.0f;
        int completed = 0;
        Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)->SetEase(c.ease)->OnComplete([&] {
            ++completed;
        });
        Frames(5, 0.1f);
        EXPECT_NEAR(x, c.atHalf, 1e-4f);
        Frames(5, 0.1f);
        EXPECT_FLOAT_EQ(x, 10.0f);
        Frames(3, 0.1f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, DelayLoopsYoyoAndUnscaledTime) {
    float x = 0.0f;
    Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.2f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.2f)
        ->SetLoops(2, true);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(x, 0.0f) << "still in its delay";
    Frames(1, 0.1f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    Frames(2, 0.1f);
    EXPECT_NEAR(x, 0.5f, 1e-5f) << "on its way back";
    Frames(1, 0.1f);
    EXPECT_NEAR(x, 0.0f, 1e-5f);
    EXPECT_EQ(Tween::PlayingCount(), 0);

    Time::SetTimeScale(0.0f);
    float y = 0.0f;
    Tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.2f)->SetUpdate(true);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(y, 1.0f) << "ignores the paused time scale";
}

TEST_F(TweenTest, KillsAndDestroyedTargets) {
    GameObject* g = GameObject::Create("g");
    Tween::Move(g->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Frames(5, 0.1f);
    EXPECT_NEAR(g->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_EQ(Tween::Kill(g->transform(), /*complete=*/true), 1);
    EXPECT_FLOAT_EQ(g->transform()->position().x, 10.0f);

    Tween::Scale(g->transform(), {2, 2, 2}, 1.0f);
    GameObject::Destroy(g);
    Frames(2, 0.1f);
    EXPECT_EQ(Tween::PlayingCount(), 0) << "a tween stops with its target";

    int calls = 0;
    Tween::DelayedCall(0.25f, [&] { ++calls; });
    Frames(2, 0.1f);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
