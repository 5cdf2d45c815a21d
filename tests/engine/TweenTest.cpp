// Tweens under stepped time: values, eases, loops, delays, kills and targets.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TweenTest : public test_support::EngineTest {};

TEST_F(TweenTest, EasedValueReachesTheEndOnTimeAndCompletesOnce) {
    struct Case {
        Ease ease;
        // Expected x after 0.5 s of a 1 s run to 10: InQuad gives 0.5 * 0.5 = 0.25 of the way, so
        // 2.5, and OutQuad gives 1 - 0.25 = 0.75, so 7.5.
        float atHalf;
    };
    for (const Case c : {Case{Ease::Linear, 5.0f}, Case{Ease::InQuad, 2.5f}, Case{Ease::OutQuad, 7.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        float x = 0.0f;
        int completed = 0;
        // The callbacks hold references to x and completed, which live for one pass of the loop,
        // so the tween has to end within that pass. The 13 frames below cover its 1 s.
        Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)->SetEase(c.ease)->OnComplete([&] {
            ++completed;
        });
        Frames(5, 0.1f);
        EXPECT_NEAR(x, c.atHalf, 1e-4f);
        Frames(5, 0.1f);
        EXPECT_FLOAT_EQ(x, 10.0f);
        // Frames past the end would expose a tween that completes again or keeps running.
        Frames(3, 0.1f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, DelayLoopsYoyoAndUnscaledTime) {
    float x = 0.0f;
    // The delay runs 0..0.2 s, the way up 0.2..0.4 and the way back 0.4..0.6. The checks fall at
    // 0.2, 0.3, 0.5 and 0.6 s, so 0.5 is read once in each direction.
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
    // With a time scale of 0 a tween on scaled time would stay at 0. SetUpdate(true) makes this
    // one count unscaled frame time. No ease is set, which does not matter as the end value alone
    // is checked.
    Tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.2f)->SetUpdate(true);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(y, 1.0f) << "ignores the paused time scale";
}

TEST_F(TweenTest, KillsAndDestroyedTargets) {
    GameObject* g = GameObject::Create("g");
    Tween::Move(g->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Frames(5, 0.1f);
    EXPECT_NEAR(g->transform()->position().x, 5.0f, 1e-4f);
    // Killing with complete first moves the tween to its end value, hence 10 rather than the 5
    // reached so far. The result is the number of tweens killed.
    EXPECT_EQ(Tween::Kill(g->transform(), /*complete=*/true), 1);
    EXPECT_FLOAT_EQ(g->transform()->position().x, 10.0f);

    Tween::Scale(g->transform(), {2, 2, 2}, 1.0f);
    GameObject::Destroy(g);
    Frames(2, 0.1f);
    EXPECT_EQ(Tween::PlayingCount(), 0) << "a tween stops with its target";

    int calls = 0;
    // In steps of 0.1 s the delay of 0.25 s is still open after two frames (0.2) and has passed
    // after the third (0.3), so the call comes on the first frame at or beyond its time.
    Tween::DelayedCall(0.25f, [&] { ++calls; });
    Frames(2, 0.1f);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SequenceAppendsAfterAndJoinsWithTheLastAppended) {
    // a: 0..0.2, b joined: 0..0.4, c appended after both: 0.4..0.7, then a
    // 0.1 s interval; the whole after a 0.5 s delay.
    float a = 0, b = 0, c = 0;
    std::vector<std::string> order;
    auto seq = Tween::NewSequence();
    seq->Append(Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.2f)
                    ->SetEase(Ease::Linear)
                    ->OnComplete([&] { order.push_back("a"); }));
    seq->Join(Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.4f)
                  ->SetEase(Ease::Linear)
                  ->OnComplete([&] { order.push_back("b"); }));
    seq->Append(Tween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 0.3f)
                    ->SetEase(Ease::Linear)
                    ->OnComplete([&] { order.push_back("c"); }));
    seq->AppendInterval(0.1f);
    seq->SetDelay(0.5f)->OnComplete([&] { order.push_back("sequence"); });
    // 0.4 for the longer of a and b, 0.3 for c and 0.1 for the interval. The 0.5 s delay is not
    // part of the duration.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.8f);
    EXPECT_EQ(Tween::PlayingCount(), 1) << "the tweens in it are driven by the sequence alone";

    struct Check {
        float at;  // seconds since the sequence was made
        float a, b, c;
    };
    float now = 0;
    // Times include the delay. At 0.6 the timeline stands at 0.1, so a is 0.1 / 0.2 = 0.5 and b is
    // 0.1 / 0.4 = 0.25. At 1.0 it stands at 0.5, where c is 0.1 into its 0.3 s, a third.
    for (const Check k : {Check{0.5f, 0, 0, 0}, Check{0.6f, 0.5f, 0.25f, 0}, Check{0.8f, 1, 0.75f, 0},
                          Check{1.0f, 1, 1, 1.0f / 3}, Check{1.2f, 1, 1, 1}}) {
        // The margin absorbs the rounding in the summed steps. Without it a sum just short of k.at
        // would run one frame too many and shift every later check.
        while (now + 1e-4f < k.at) {
            Frames(1, 0.05f);
            now += 0.05f;
        }
        SCOPED_TRACE(k.at);
        EXPECT_NEAR(a, k.a, 1e-3f);
        EXPECT_NEAR(b, k.b, 1e-3f);
        EXPECT_NEAR(c, k.c, 1e-3f);
    }
    // At 1.2 s the timeline stands at 0.7, where c ends and the interval begins. The two frames
    // after this reach 1.3 s, the end of the whole, and the sequence's own callback comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"})) << "the interval is still running";
    Frames(2, 0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "sequence"}));
    EXPECT_EQ(Tween::PlayingCount(), 0);
}

TEST_F(TweenTest, SequenceEaseRunsOverTheWholeTimeline) {
    float x = 0;
    auto seq = Tween::NewSequence();
    // Both tweens are linear, so the curve seen in x comes from the sequence's ease alone.
    seq->Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear));
    seq->Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 0.0f, 0.5f)->SetEase(Ease::Linear));
    seq->SetEase(Ease::InQuad);
    Frames(5, 0.1f);
    // InQuad at half the timeline is a quarter of it: 0.25 s into the first tween.
    EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceDiesWithATargetOfItsTweensAndIsKilledByIt) {
    struct Case {
        const char* name;
        bool ownTarget;  // the sequence's own target rather than a tween's in it
        bool killByTarget;
    };
    for (const Case k :
         {Case{"a tween's target destroyed", false, false}, Case{"its own target destroyed", true, false},
          Case{"killed by target", false, true}}) {
        SCOPED_TRACE(k.name);
        GameObject* g = GameObject::Create("g");
        float x = 0;
        int completed = 0, innerCompleted = 0;
        auto seq = Tween::NewSequence();
        // This tween ends at 0.2 s, before the target goes at 0.3 s, so its own callback has run
        // once in each case whatever happens to the sequence afterwards.
        seq->Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.2f)->OnComplete([&] {
            ++innerCompleted;
        }));
        // Lasts until 0.7 s, which keeps the sequence running when its target goes. The delayed
        // call is given no target, so in that case SetTarget below is the sequence's one tie to g.
        seq->Append(k.ownTarget ? Tween::DelayedCall(0.5f, [] {})
                                : Tween::Scale(g->transform(), Vector3(2), 0.5f));
        if (k.ownTarget) seq->SetTarget(g);
        seq->OnComplete([&] { ++completed; });
        Frames(3, 0.1f);
        // The kill names the transform, which is the target of a tween inside the sequence, yet it
        // ends the sequence as a whole and counts it as 1.
        if (k.killByTarget)
            EXPECT_EQ(Tween::Kill(g->transform()), 1);
        else
            GameObject::Destroy(g);
        // Runs well past 0.7 s, so a sequence that had survived would have completed by now and be
        // counted.
        Frames(10, 0.1f);
        EXPECT_EQ(innerCompleted, 1);
        EXPECT_EQ(completed, 0) << "no OnComplete after its target is gone";
        EXPECT_EQ(Tween::PlayingCount(), 0);
        // A kill leaves the object alive, so it is destroyed here, and the frame after it lets the
        // removal happen before the next case starts.
        if (k.killByTarget) GameObject::Destroy(g);
        Frames(1);
    }
}

TEST_F(TweenTest, TweenOnCompleteNeverRunsAfterItsTargetDied) {
    // Destroyed inside the very frame the tween ends, by a call that runs
    // just before it (the object is then marked, not yet removed).
    GameObject* g = GameObject::Create("g");
    int completed = 0;
    // Both end at 0.2 s in the same frame. This call is made first so that it runs ahead of the
    // move; in the other order the move would complete before its target died.
    Tween::DelayedCall(0.2f, [g] { GameObject::Destroy(g); });
    Tween::Move(g->transform(), {1, 0, 0}, 0.2f)->OnComplete([&] { ++completed; });
    Frames(3, 0.1f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, SequenceRefusesTweensItCannotDrive) {
    auto seq = Tween::NewSequence();
    auto killed = Tween::DelayedCall(1, [] {});
    killed->Kill();
    seq->Append(killed);
    seq->Append(nullptr);
    auto inOther = Tween::DelayedCall(1, [] {});
    // The tween now belongs to this unnamed sequence, which is why the Join below is refused: a
    // tween can be driven by one sequence at a time.
    Tween::NewSequence()->Append(inOther);
    seq->Join(inOther);
    // A refused tween adds no time and logs one error: one for the killed tween, one for null and
    // one for the tween already taken.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.0f);
    EXPECT_EQ(log().Count(LogType::Error), 3);
    log().Clear();
}

TEST_F(TweenTest, CatmullRomPathPassesThroughEveryPointAtAnEvenSpeed) {
    GameObject* g = GameObject::Create("g");
    g->transform()->SetPosition({0, 0, 0});
    const std::vector<Vector3> points{{100, 50, 0}, {200, -50, 0}, {300, 0, 0}};
    // The 10 is the number of samples in each segment of the curve, as the sample count at the end
    // of this test shows.
    Tween::Path(g->transform(), points, 1.0f, PathType::CatmullRom, false, 10)->SetEase(Ease::Linear);
    std::vector<Vector3> seen;
    // A thousand steps of 1 ms cover the 1 s run. The curve is a few hundred units long, so one
    // step moves well under a unit and some sample must fall within 0.5 of each point.
    for (int i = 0; i < 1000; ++i) {
        Frames(1, 0.001f);
        seen.push_back(g->transform()->position());
    }
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        for (const Vector3& s : seen) nearest = std::min(nearest, glm::length(s - p));
        EXPECT_LT(nearest, 0.5f) << p.x;
    }
    // A thousand added steps of 0.001 may round to just under 1 s, so two more frames make sure
    // that the path has ended before the last point is checked.
    Frames(2, 0.01f);
    EXPECT_NEAR(glm::length(g->transform()->position() - points.back()), 0.0f, 1e-3f)
        << "ends on the last point";
    // Even speed: equal times cover equal lengths along the curve.
    float first = 0, last = 0;
    // Each sum covers 99 steps, one near the start and one near the end. The very last step is
    // left out because it may be cut short by the end of the path.
    for (int i = 1; i < 100; ++i) first += glm::length(seen[i] - seen[i - 1]);
    for (int i = 900; i < 999; ++i) last += glm::length(seen[i] - seen[i - 1]);
    EXPECT_NEAR(first, last, first * 0.02f);

    // The curve's samples keep every given point and bend away from the chords.
    const TweenPath curve({{0, 0, 0}, {100, 50, 0}, {200, -50, 0}}, PathType::CatmullRom, 10);
    EXPECT_EQ(curve.Samples().size(), 21u);
    EXPECT_EQ(curve.Samples()[10], Vector3(100, 50, 0));
    // Sample 9 lies a tenth of a segment before the corner, where the straight chord would have y
    // = 50 * 0.9 = 45. A larger y shows that the curve bulges outside the chord.
    EXPECT_GT(curve.Samples()[9].y, 45.0f) << "rounds the corner instead of cutting it";
}

TEST_F(TweenTest, LocalLinearPathAndDegeneratePaths) {
    GameObject* parent = GameObject::Create("parent");
    // The far-off parent tells local from world space: a path that took its points as world
    // positions would pull the object away from x = 1000.
    parent->transform()->SetPosition({1000, 0, 0});
    GameObject* g = GameObject::Create("g");
    g->transform()->SetParent(parent->transform(), false);
    g->transform()->SetLocalPosition({0, 0, 0});
    // Out and back along straight segments: half way is the far point.
    Tween::Path(g->transform(), {{0, 0, 0}, {0, 20, 0}, {0, 0, 0}}, 0.4f, PathType::Linear, true)
        ->SetEase(Ease::Linear);
    // The path is 40 units long and takes 0.4 s, so after 0.2 s the object has gone 20 units and
    // stands at the turning point.
    Frames(2, 0.1f);
    EXPECT_NEAR(g->transform()->localPosition().y, 20.0f, 1e-3f);
    Frames(2, 0.1f);
    EXPECT_NEAR(g->transform()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(g->transform()->position().x, 1000.0f, 1e-3f);

    // No points, or all in one place: it stays and still completes.
    int completed = 0;
    Tween::Path(g->transform(), {}, 0.2f)->OnComplete([&] { ++completed; });
    Tween::Path(g->transform(), {{0, 0, 0}, {0, 0, 0}}, 0.2f, PathType::CatmullRom, true)->OnComplete([&] {
        ++completed;
    });
    Frames(3, 0.1f);
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(g->transform()->localPosition().y, 0.0f, 1e-3f);
    log().Clear();
}

}  // namespace
