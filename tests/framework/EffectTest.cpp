// Effects: play length, play and completion at the physics step, spawning
// onto the effect layer, unit motion and the state behaviour.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/effect/EffectMa.h"
#include "framework/core/effect/EffectPlayMB.h"
#include "framework/core/effect/EffectUnitMB.h"
#include "framework/core/effect/EffectsSMB.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/tools/render/MeshControl.h"

namespace Corvane {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::Vector3;

// A frame time that adds up without rounding.
constexpr float kFrame = 1.0f / 16.0f;

// The clip has no tracks, so it animates nothing; its length is what the play lengths and loop
// counts below depend on.
std::shared_ptr<engine::AnimationClip> Clip(float length) {
    return engine::AnimationClip::FromJson({{"length", length}, {"tracks", nlohmann::json::array()}}, "test");
}

class EffectTest : public test::FrameworkTest {
protected:
    // Listed as rate, duration, lifetime, delay; emission may be left out and is then on. So {0,
    // 0, 1, 0} is a system with no rate over time and a lifetime of one second.
    struct System {
        float rate, duration, lifetime, delay;
        bool emission = true;
    };
    // An effect root with one child per system and per animator (a
    // negative clip length: an animator without states), then its player.
    EffectPlayMB* Effect(const std::vector<System>& systems, const std::vector<float>& animatorClips = {}) {
        GameObject* root = GameObject::Create("effect");
        for (const System& s : systems) {
            auto* p = GameObject::Create("system")->AddComponent<engine::ParticleSystem>();
            p->transform()->SetParent(root->transform());
            p->emissionRate = s.rate;
            p->duration = s.duration;
            p->startLifetime = s.lifetime;
            p->startDelay = s.delay;
            p->emissionEnabled = s.emission;
            // The system sits on an active object and may already be running when playOnAwake is
            // cleared, so it is stopped as well. A test that later finds it playing then knows
            // that AllPlay started it.
            p->playOnAwake = false;
            p->Stop();
        }
        for (float length : animatorClips) {
            auto* a = GameObject::Create("animator")->AddComponent<engine::Animator>();
            a->transform()->SetParent(root->transform());
            if (length >= 0) a->AddState({"play", Clip(length), false, 1.0f, ""});
        }
        // The player comes last because it gathers its parts while it is being added: the tests
        // read playMaxTime, systemList and animatorList from the returned pointer without running
        // a frame first.
        return root->AddComponent<EffectPlayMB>();
    }
};

TEST_F(EffectTest, PlayLengthComesFromTheLastEnabledSystemAndTheLongestClip) {
    struct Case {
        const char* what;
        std::vector<System> systems;
        std::vector<float> clips;
        float expected;
    };
    // System lengths fit delay + the longer of duration and lifetime + one fixed second: {5, 1, 4,
    // 0} gives 0 + 4 + 1 = 5. Without a rate the duration drops out: {0, 9, 2, 0} gives 2 + 1 = 3.
    // In the first pair the earlier system alone would give 0.5 + 3 + 1 = 4.5, so 3.25 shows that
    // the last one wins, not the longest. A clip counts with its bare length, and the 7 s clip
    // behind the animator without states is not reached.
    const std::vector<Case> cases = {
        {"nothing to play", {}, {}, 0.0f},
        {"the last enabled system sets it: 3 s then 2 s lives",
         {{10, 3, 1, 0.5f}, {10, 2, 1, 0.25f}},
         {},
         0.25f + 2 + 1},
        {"no rate over time: the start lifetime alone", {{0, 9, 2, 0}}, {}, 3.0f},
        {"the lifetime when longer than the duration", {{5, 1, 4, 0}}, {}, 5.0f},
        {"a system without emission is passed over", {{10, 3, 1, 0}, {10, 8, 1, 0, false}}, {}, 4.0f},
        {"a clip longer than the systems", {{0, 0, 1, 0}}, {3.5f}, 3.5f},
        {"a shorter clip changes nothing", {{0, 0, 1, 0}}, {0.5f}, 2.0f},
        {"an animator without states ends the search", {}, {1.0f, -1, 7.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Effect(c.systems, c.clips)->playMaxTime, c.expected) << c.what;
    }
    // An effect without parts and an animator without states are accepted input, so neither may
    // log an error.
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(EffectTest, PlayingAdvancesAtThePhysicsStepAndCompletesOnce) {
    EffectPlayMB* effect = Effect({{0, 0, 1, 0}}, {1.0f});
    // Replaces the gathered length, which would be 2 s here, so that the play ends within a few
    // steps. 0.05 lies between two steps of 0.02 on purpose: 0.04 is still short of it and 0.06 is
    // past it, so rounding cannot shift the completing step.
    effect->playMaxTime = 0.05f;
    std::vector<std::string> heard;
    effect->OnPlayStart.AddListener([&] { heard.push_back("start"); });
    effect->OnPlayPause.AddListener([&] { heard.push_back("pause"); });
    effect->OnPlayComplete.AddListener([&] { heard.push_back("complete"); });
    std::vector<float> progress;
    effect->OnPlayTime.AddListener([&](float t) { progress.push_back(t); });
    engine::ParticleSystem* system = effect->systemList.front().get();
    engine::Animator* animator = effect->animatorList.front().get();

    effect->AllPlay();
    EXPECT_TRUE(effect->isPlay);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(animator->enabled());
    // Half a physics step. The events and the started parts above came from AllPlay itself; the
    // time moves only with the step.
    Frames(1, 0.01f);
    EXPECT_TRUE(progress.empty()) << "a frame without a physics step does not advance";
    Frames(5, 0.01f);  // three physics steps: 0.02, 0.04, 0.06
    // Asserted rather than expected, because back() on an empty vector below would be undefined.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress.back(), 0.06f) << "progress is raised in the completing step too";
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(effect->isPlay);
    // Four more steps without a new progress value show that completion ends the counting, not
    // just the complete event.
    Frames(4);
    EXPECT_EQ(progress.size(), 3u) << "idle after completion";

    effect->AllPlay();
    Frames(1);
    // Had the time carried on from the first play, it would read 0.08 here.
    EXPECT_FLOAT_EQ(effect->playTime, 0.02f) << "the time restarts with every play";
    // Stopping before the end raises pause instead of complete, sets the time back to zero and
    // turns off both kinds of parts.
    effect->AllStop();
    EXPECT_EQ(effect->playTime, 0.0f);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(animator->enabled());
    // Long enough to pass 0.05 again, so a play that was still running would add a second
    // "complete" to the list.
    Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "complete", "start", "pause"}));
}

// With no parts playMaxTime is 0, which the first step already exceeds. AllPlay itself must not
// complete the effect: listeners hear it from the step, as with any other length.
TEST_F(EffectTest, AnEmptyEffectCompletesAtTheFirstPhysicsStep) {
    EffectPlayMB* effect = Effect({});
    int completed = 0;
    effect->OnPlayComplete.AddListener([&] { ++completed; });
    effect->AllPlay();
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(EffectTest, LoopAndLayersReachEveryPart) {
    engine::SortingLayer::SetLayers({"Default", "Effect"});
    // The sprite and the system sit on the root itself, next to the player, so this also shows
    // that the search for parts includes the player's own object.
    GameObject* root = GameObject::Create("effect");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    auto* system = root->AddComponent<engine::ParticleSystem>();
    auto* effect = root->AddComponent<EffectPlayMB>();
    effect->IsLoop(false);
    EXPECT_FALSE(system->loop);
    effect->SetSortingLayer("Effect");
    EXPECT_EQ(sprite->sortingLayerID, engine::SortingLayer::NameToID("Effect"));
    // Takes a sorting layer ID, not the layer of the game object, and writes the same sprite field
    // as SetSortingLayer.
    effect->SetLayer(0);
    EXPECT_EQ(sprite->sortingLayerID, 0);
}

TEST_F(EffectTest, PlayEffectSpawnsOntoTheEffectLayer) {
    const std::filesystem::path root = tempDir() / "assets";
    std::filesystem::create_directories(root / "effects");
    engine::Paths::SetAssetsRoot(root);
    std::ofstream(root / "effects" / "spark.prefab.json")
        << R"({"name": "spark", "position": [0, 2, 0], "components": [{"type": "SpriteRenderer"}]})";
    ResourcesMa::loadType = ELoadType::Resource;
    // Two separate settings share the name "Effect": the object layer, 9 here, and the sorting
    // layer, third in its list. The spawned object must take something from each.
    engine::LayerMask::SetLayerName(9, "Effect");
    engine::SortingLayer::SetLayers({"Default", "Back", "Effect"});

    // Given a point, the spawned object is placed there and the template's own position (0, 2, 0)
    // is dropped.
    GameObject* atPoint = EffectMa::PlayEffect("effects/spark", Vector3(4, 5, 0));
    ASSERT_NE(atPoint, nullptr);
    EXPECT_EQ(atPoint->layer(), 9);
    EXPECT_EQ(atPoint->transform()->position(), Vector3(4, 5, 0));
    // "Effect" has index 2 in the list set above. PlayEffect writes that rank to sortingOrder,
    // whereas the player's SetSortingLayer changes sortingLayerID.
    EXPECT_EQ(atPoint->GetComponent<engine::SpriteRenderer>()->sortingOrder, 2) << "the rank of the layer";

    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    // Given a parent, the template's position is kept as the local one: (10, 0, 0) + (0, 2, 0) =
    // (10, 2, 0).
    GameObject* underParent = EffectMa::PlayEffect("effects/spark", holder->transform());
    ASSERT_NE(underParent, nullptr);
    EXPECT_EQ(underParent->transform()->parent(), holder->transform());
    EXPECT_EQ(underParent->transform()->position(), Vector3(10, 2, 0)) << "the template's local values";

    // A missing template is reported in the log and by a null result, so callers have to check
    // what they get back.
    EXPECT_EQ(EffectMa::PlayEffect("effects/none", Vector3(0)), nullptr);
    EXPECT_TRUE(log().Contains("EffectMa: no effect template at effects/none"));
    // The root is static state and points into this test's temporary folder, so it is cleared
    // before other tests load anything.
    engine::Paths::SetAssetsRoot({});
}

class EffectUnitTest : public test::FrameworkTest {
protected:
    EffectUnitMB* Unit(const Vector3& at = Vector3(0)) {
        GameObject* go = GameObject::Create("unit");
        go->transform()->SetPosition(at);
        return go->AddComponent<EffectUnitMB>();
    }
    // From (0, 0) to (1, 1): the curve returns the time fraction unchanged, so expected places can
    // be worked out by plain proportion.
    static engine::AnimationCurve Straight() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }
};

TEST_F(EffectUnitTest, MotionFliesAlongItsCurveFacingItsWayAndActsAtTheEnd) {
    EffectUnitMB* unit = Unit();
    int acted = 0;
    // The end point is raised by 1, so a target at y = -1 makes the flight run level along x from
    // the origin. That gives a facing of exactly +x.
    unit->SetMove(
        Vector3(4, -1, 0), Vector3(0), 0.5f, engine::QuaternionIdentity(), Straight(), [&] { ++acted; },
        nullptr);
    EXPECT_EQ(unit->playType, EEffectPlayType::Motion);
    Frames(5, kFrame);  // the fifth frame places at t = 4 / 16 s / 0.5 s
    EXPECT_NEAR(unit->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(unit->transform()->position().y, 0.0f, 1e-5f) << "towards the point raised by 1";
    EXPECT_NEAR(unit->transform()->forward().x, 1.0f, 1e-5f) << "facing its way";
    // Nine frames in all. A frame places the unit by the time counted before it, so this one uses
    // 8 / 16 s / 0.5 s = 1, the end of the curve, and the action runs for the first time.
    Frames(4, kFrame);
    EXPECT_NEAR(unit->transform()->position().x, 4.0f, 1e-5f);
    EXPECT_EQ(acted, 1);
    Frames(3, kFrame);
    // The unit does not end itself on arrival. An action that must happen once has to guard
    // against the repeats or remove the unit.
    EXPECT_EQ(acted, 4) << "the action again in every later frame";
}

TEST_F(EffectUnitTest, TrackOffsetsFollowTheirCurves) {
    EffectUnitMB* unit = Unit();
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition(Vector3(0, 3, 0));  // straight up: the flight is along y
    unit->SetMove(target->transform(), Vector3(0), 1.0f, engine::QuaternionIdentity(), Straight(), {},
                  nullptr);
    // The first curve is scaled by 2 and peaks at half time, so it adds 2 * 1 sideways. The second
    // has a scale of 0 and must add nothing, whatever its curve returns.
    unit->SetMoveOffset(2.0f, 0.0f, engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}), Straight());
    Frames(9, kFrame);  // t = k = 0.5
    EXPECT_NEAR(unit->transform()->position().x, 2.0f, 1e-5f) << "the sideways curve at its top";
    EXPECT_NEAR(unit->transform()->position().y, 2.0f, 1e-5f) << "halfway to the target raised by 1";

    // Flying straight up is the special case for facing: the direction is parallel to the usual up
    // axis, which then cannot settle the rotation by itself.
    EffectUnitMB* rising = Unit();
    rising->SetMove(Vector3(0, 3, 0), Vector3(0), 1.0f, engine::QuaternionIdentity(), Straight(), {},
                    nullptr);
    // The first frame places the unit at t = 0, still at its start; the second is the first to
    // move it.
    Frames(2, kFrame);
    EXPECT_NEAR(glm::distance(rising->transform()->forward(), Vector3(0, 1, 0)), 0.0f, 1e-5f)
        << "straight up faces up";
}

TEST_F(EffectUnitTest, CurvesLoadFromAPrefabAndTravelWithClones) {
    const std::filesystem::path root = tempDir() / "assets";
    std::filesystem::create_directories(root / "effects");
    engine::Paths::SetAssetsRoot(root);
    std::ofstream(root / "effects" / "bolt.json")
        << R"({"name": "bolt", "components": [{"type": "EffectUnitMB",
        "curveSpeed": [{"time": 1, "value": 1}, {"time": 0, "value": 0}],
        "curveMotionOffsetX": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}],
        "curveMotionOffsetY": [{"time": 0, "value": 2}, {"value": "high"}]}]})";
    // Loading goes through a prefab reference, so the curves are read from the file on disk and
    // not from the JSON given here.
    auto roots = engine::ObjectSerializer::Load(nlohmann::json::parse(R"({"prefab": "effects/bolt"})"));
    // Cleared before the first assertion, since a failing ASSERT leaves the test at once. The
    // objects are loaded by now and need no further file.
    engine::Paths::SetAssetsRoot({});
    ASSERT_EQ(roots.size(), 1u);
    auto* unit = roots[0]->GetComponent<EffectUnitMB>();
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->curveSpeed.Evaluate(0.25f), 0.25f) << "keys sorted by time";
    EXPECT_FLOAT_EQ(unit->curveMotionOffsetX.Evaluate(0.5f), 1.0f);
    // Halfway between the key at 0.5 with value 1 and the key at 1 with value 0.
    EXPECT_FLOAT_EQ(unit->curveMotionOffsetX.Evaluate(0.75f), 0.5f);
    // The second key has no time and a value that is not a number. It is kept rather than dropped,
    // and the log names it by component, field and index.
    ASSERT_EQ(unit->curveMotionOffsetY.keys().size(), 2u) << "a key with a bad value keeps its default";
    EXPECT_TRUE(log().Contains("EffectUnitMB.curveMotionOffsetY[1].value: expected float"));

    // The copy is made from the live object after the assets root was cleared, so its curves can
    // come only from the unit it was cloned from.
    auto* copy = GameObject::Instantiate(roots[0])->GetComponent<EffectUnitMB>();
    EXPECT_FLOAT_EQ(copy->curveMotionOffsetX.Evaluate(0.75f), 0.5f);
}

TEST_F(EffectUnitTest, AUnitWhoseTargetIsDestroyedStopsMovingAndCounting) {
    EffectUnitMB* unit = Unit();
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition(Vector3(10, 4, 0));
    unit->SetMove(target->transform(), Vector3(0), 1.0f, engine::QuaternionIdentity(), Straight(), {},
                  nullptr);
    Frames(4, kFrame);
    // Makes sure the unit was under way; otherwise standing still later would prove nothing.
    EXPECT_GT(unit->transform()->position().x, 0.0f);
    GameObject::Destroy(target);
    // The target exists until this frame ends, so the unit may still move in it. The resting place
    // and the count are therefore read afterwards.
    Frames(1, kFrame);  // removed at the end of this frame
    const Vector3 stopped = unit->transform()->position();
    const float counted = unit->curTime;
    Frames(3, kFrame);
    EXPECT_EQ(unit->transform()->position(), stopped);
    EXPECT_EQ(unit->curTime, counted);
}

TEST_F(EffectUnitTest, ZeroDurationKeepsTheFirstPlaceAndActsEveryFrame) {
    // Covers both ways to aim: at a transform, which is tracked, and at a fixed point. Each must
    // cope with a duration of zero, where a fraction of time elapsed cannot be formed.
    for (const bool track : {true, false}) {
        EffectUnitMB* unit = Unit(Vector3(1, 0, 0));
        GameObject* target = GameObject::Create("target");
        target->transform()->SetPosition(Vector3(10, 4, 0));
        int acted = 0;
        if (track)
            unit->SetMove(
                target->transform(), Vector3(0), 0.0f, engine::QuaternionIdentity(), Straight(),
                [&] { ++acted; }, nullptr);
        else
            unit->SetMove(
                Vector3(10, 3, 0), Vector3(0), 0.0f, engine::QuaternionIdentity(), Straight(),
                [&] { ++acted; }, nullptr);
        Frames(6, kFrame);
        // An exact comparison on purpose: a coordinate that became NaN through 0 / 0 would fail
        // it.
        EXPECT_EQ(unit->transform()->position(), Vector3(1, 0, 0)) << (track ? "Track" : "Motion");
        EXPECT_EQ(unit->curTime, 0.0f) << (track ? "Track" : "Motion");
        // The action runs from the very first frame, six times in six frames, although the unit
        // never reaches its target.
        EXPECT_EQ(acted, 6) << (track ? "Track" : "Motion");
        // The action holds a reference to acted, which goes out of scope with this pass. A plain
        // Destroy would wait for the end of a frame, and the next frame belongs to the next pass.
        GameObject::DestroyImmediate(unit->gameObject());  // its action counts into this pass
    }
}

TEST_F(EffectUnitTest, BoundUnitsFollowTheirBoneAndCountTheirLife) {
    GameObject* bone = GameObject::Create("bone");
    bone->transform()->SetPosition(Vector3(1, 1, 0));
    EffectUnitMB* unit = Unit();
    const engine::Quaternion quarterTurn = engine::QuaternionEuler(0, 0, 90);
    // The quarter turn about z takes the offset (2, 0, 0) to (0, 2, 0).
    unit->SetBindPosition(bone->transform(), Vector3(2, 0, 0), engine::QuaternionIdentity(), quarterTurn);
    unit->SetLifeTime(0.05f);
    // Moved after binding, so the unit has to read the bone anew in the frame: (3, 1, 0) + (0, 2,
    // 0) = (3, 3, 0).
    bone->transform()->SetPosition(Vector3(3, 1, 0));
    Frames(1);
    EXPECT_NEAR(glm::distance(unit->transform()->position(), Vector3(3, 3, 0)), 0.0f, 1e-5f)
        << "the bone plus the turned offset";
    // Six frames in all would count 0.12. The count goes 0.02, 0.04, 0.06 and stops there, at the
    // first value not below 0.05, without being cut back to it.
    Frames(5);
    EXPECT_FLOAT_EQ(unit->curTime, 0.06f) << "the count stops once it reaches the life time";

    EffectUnitMB* plain = Unit(Vector3(7, 0, 0));
    Frames(3);
    EXPECT_EQ(plain->curTime, 0.0f) << "without a life time nothing is counted";
    EXPECT_EQ(plain->transform()->position(), Vector3(7, 0, 0));

    auto* mesh = GameObject::Create("mesh")->AddComponent<MeshControl>();
    // With no bone to follow, the call must leave the unit where it is rather than fail or move it
    // to the origin.
    plain->BindPosition(mesh);
    EXPECT_EQ(plain->transform()->position(), Vector3(7, 0, 0)) << "the mesh control has no bone";
}

TEST_F(EffectUnitTest, BoneAttachment) {
    GameObject* bone = GameObject::Create("bone");
    bone->transform()->SetPosition(Vector3(5, 0, 0));
    EffectUnitMB* unit = Unit();
    unit->BindBone(bone->transform(), 2.0f);
    EXPECT_EQ(unit->transform()->parent(), bone->transform());
    EXPECT_EQ(unit->transform()->position(), Vector3(5, 2, 0));
    // Replaces the offset from the bone instead of adding to it: (5, 0, 0) + (1, 1, 0) = (6, 1,
    // 0), with nothing left of the 2 from BindBone.
    unit->SetOffer(Vector3(1, 1, 0));
    EXPECT_EQ(unit->transform()->position(), Vector3(6, 1, 0));
    // Detaching keeps the world position, so the unit does not jump when its bone is gone.
    unit->LeaveBone();
    EXPECT_EQ(unit->transform()->parent(), nullptr);
    EXPECT_EQ(unit->transform()->position(), Vector3(6, 1, 0));
    unit->SetPosition(Vector3(0, 9, 0));
    // SetPosition also records the place as the start of a track.
    EXPECT_EQ(unit->trackStartPos, Vector3(0, 9, 0));
}

TEST_F(EffectTest, StateBehaviourSwitchesTheEffectOff) {
    struct Case {
        const char* what;
        std::int32_t loopCount;
        float playTime;
        int framesOn;  // frames that leave the object on
    };
    // A looping 0.5 s clip: one loop in eight frames.
    const std::vector<Case> cases = {
        {"two loops: off when the normalised time reaches 2", 2, 0, 15},
        {"a play time of 1.5 loops", 0, 1.5f, 11},
    };
    for (const Case& c : cases) {
        auto* animator = GameObject::Create("fx")->AddComponent<engine::Animator>();
        auto smb = std::make_shared<EffectsSMB>();
        smb->loopCount = c.loopCount;
        smb->playTime = c.playTime;
        // The state has to loop, because both limits lie beyond one pass of the clip.
        animator->AddState({"burst", Clip(0.5f), true, 1.0f, "", {smb}});
        animator->Play("burst");
        Frames(c.framesOn, kFrame);
        EXPECT_TRUE(animator->gameObject()->activeSelf()) << c.what;
        Frames(1, kFrame);
        EXPECT_FALSE(animator->gameObject()->activeSelf()) << c.what;
    }

    auto* animator = GameObject::Create("fx")->AddComponent<engine::Animator>();
    auto smb = std::make_shared<EffectsSMB>();
    // Neither limit is set here, so leaving the state is the one thing that can switch the object
    // off.
    smb->isExitDisabled = true;
    animator->AddState({"burst", Clip(0.1f), true, 1.0f, "", {smb}});
    animator->AddState({"idle", Clip(0.1f), true, 1.0f, ""});
    animator->Play("burst");
    Frames(20);
    EXPECT_TRUE(animator->gameObject()->activeSelf()) << "without limits it stays on while in the state";
    // Checked without running a frame: Play leaves the old state, and so calls its behaviour,
    // before it returns.
    animator->Play("idle");
    EXPECT_FALSE(animator->gameObject()->activeSelf()) << "leaving the state switches it off";
}

}  // namespace
}  // namespace Corvane
