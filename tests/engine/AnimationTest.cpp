/*
 * Steps the Animation component through frames of known length and checks the pose, the times and
 * weights of its states and what counts as playing. Most clips are built in memory and move only
 * x, so the object's x tells which clip posed it and how far that clip had run. States come from
 * AddClip, from the default clip or from a prefab, and are then looked up by name. Checks made
 * right after a call, with no frame between, cover what the call does by itself.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Steps that add up exactly in binary.
constexpr float kStep = 0.125f;

// A clip moving x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> Ramp(const std::string& name, float from, float to, float length) {
    // Doubled braces are fmt's escape for the JSON's own braces. The three single pairs take, in
    // order, the first key's x, the second key's time and the second key's x, which is why
    // `length` stands between `from` and `to`.
    auto clip = AnimationClip::FromJson(
        nlohmann::json::parse(fmt::format(
            R"({{"tracks": [{{"property": "position", "keys": [{{"time": 0, "value": [{}, 0, 0]}},
                                                              {{"time": {}, "value": [{}, 0, 0]}}]}}]}})",
            from, length, to)),
        "in memory");
    // A clip set as the default, without AddClip, is found under this name: a test below asks for
    // "idle" after setting only `clip`.
    clip->SetName(name);
    return clip;
}

class AnimationTest : public test_support::EngineTest {
protected:
    // Two clips that hold x at 0 and at 10, so a blend of both shows b's share directly: x = 2.5
    // means a weight of 0.25. Both states loop, so one that stops playing was stopped by a call or
    // a fade and did not just run out.
    Animation* Rig() {
        GameObject* g = GameObject::Create("Hero");
        auto* anim = g->AddComponent<Animation>();
        anim->AddClip(Ramp("a", 0, 0, 1), "a");
        anim->AddClip(Ramp("b", 10, 10, 1), "b");
        anim->GetState("a")->wrapMode = WrapMode::Loop;
        anim->GetState("b")->wrapMode = WrapMode::Loop;
        return anim;
    }
    float X(const Animation* anim) const { return anim->transform()->localPosition().x; }
};

TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTheFadeAndStopsTheOldState) {
    Animation* anim = Rig();
    ASSERT_TRUE(anim->Play("a"));
    Frames(1, kStep);
    ASSERT_TRUE(anim->CrossFade("b", 0.5f));
    const auto a = anim->GetState("a"), b = anim->GetState("b");
    // The fade starts from nothing: b already counts as playing, though it has no share in the
    // pose until a frame passes.
    EXPECT_EQ(b->weight, 0.0f);
    EXPECT_TRUE(anim->IsPlaying("b"));
    // A fade of 0.5 s takes four steps of 0.125 s, a quarter of the weight each. After k = 1, b
    // has 0.25, a has 0.75 and x is 2.5; after k = 4, b has everything.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        Frames(1, kStep);
        EXPECT_FLOAT_EQ(b->weight, 0.25f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(a->weight, 1.0f - 0.25f * static_cast<float>(k));
        // The pose is the weighted mean of x = 0 and x = 10.
        EXPECT_NEAR(X(anim), 10.0f * b->weight, 1e-4f);
        EXPECT_FLOAT_EQ(b->time, kStep * static_cast<float>(k));
    }
    // The end of the fade stops the outgoing state; as a loops, nothing else would have ended it.
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_TRUE(anim->IsPlaying("b"));
    // Frames after the fade must leave the weight at 1 and not carry on adding quarters.
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(b->weight, 1.0f);
    EXPECT_FLOAT_EQ(X(anim), 10.0f);

    // No fade length: at once.
    ASSERT_TRUE(anim->CrossFade("a", 0.0f));
    // No frame runs between the call and these checks, so CrossFade itself must stop b and apply
    // a's pose, which takes x from 10 to 0.
    EXPECT_FALSE(anim->IsPlaying("b"));
    EXPECT_FLOAT_EQ(X(anim), 0.0f);
}

// At 1.25 s the clip is a quarter second past its end. Once and ClampForever hold x = 1, but only
// the latter still counts as playing; Loop starts over and reaches 0.25; PingPong runs back from
// the end to 0.75. A state left at Default takes the component's mode, and Default in both acts as
// Once.
TEST_F(AnimationTest, WrapModesMapTimeOntoTheClip) {
    struct Case {
        const char* name;
        WrapMode state;
        WrapMode component;
        float x;  // at 1.25 s of a clip of 1 s from 0 to 1
        bool playing;
    };
    const Case cases[] = {
        {"once", WrapMode::Once, WrapMode::Default, 1.0f, false},
        {"default is once", WrapMode::Default, WrapMode::Default, 1.0f, false},
        {"loop", WrapMode::Loop, WrapMode::Default, 0.25f, true},
        {"component's loop", WrapMode::Default, WrapMode::Loop, 0.25f, true},
        {"ping-pong", WrapMode::PingPong, WrapMode::Default, 0.75f, true},
        {"clamp forever", WrapMode::ClampForever, WrapMode::Default, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create("Hero");
        auto* anim = g->AddComponent<Animation>();
        anim->wrapMode = c.component;
        anim->AddClip(Ramp("r", 0, 1, 1), "r");
        anim->GetState("r")->wrapMode = c.state;
        anim->Play("r");
        // Ten steps of 0.125 s make the 1.25 s that the table is worked out for.
        Frames(10, kStep);
        EXPECT_FLOAT_EQ(X(anim), c.x);
        EXPECT_EQ(anim->isPlaying(), c.playing);
        GameObject::Destroy(g);
        Frames(1);
    }
}

TEST_F(AnimationTest, PlayKeepsARunningStateAndRewindsAStoppedOne) {
    Animation* anim = Rig();
    anim->Play("a");
    Frames(2, kStep);
    anim->Play("a");
    // Two steps of 0.125 s. A Play that restarted a running state would give 0 here.
    EXPECT_FLOAT_EQ(anim->GetState("a")->time, 0.25f);
    anim->Stop("a");
    EXPECT_FALSE(anim->isPlaying());
    anim->Play("a");
    EXPECT_FLOAT_EQ(anim->GetState("a")->time, 0.0f);
}

TEST_F(AnimationTest, AQueuedCopyStartsWhenTheOthersEndAndGoesWhenItEnds) {
    GameObject* g = GameObject::Create("Hero");
    auto* anim = g->AddComponent<Animation>();
    anim->AddClip(Ramp("a", 0, 1, 0.25f), "a");
    anim->AddClip(Ramp("b", 5, 6, 0.5f), "b");
    anim->Play("a");
    const auto queued = anim->PlayQueued("b");
    ASSERT_NE(queued, nullptr);
    // The queue plays a state of its own, so b's regular state stays untouched and can be looked
    // up as before.
    EXPECT_NE(queued, anim->GetState("b"));
    // IsPlaying goes by name and includes the copy: false while it waits, true once it runs, even
    // though the regular state b is still disabled then.
    EXPECT_FALSE(anim->IsPlaying("b"));
    EXPECT_EQ(anim->GetClipCount(), 2);

    Frames(1, kStep);
    EXPECT_TRUE(anim->IsPlaying("a"));
    Frames(1, kStep);  // a ends; the copy starts in the same frame
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_TRUE(anim->IsPlaying("b"));
    EXPECT_TRUE(queued->enabled);
    EXPECT_FALSE(anim->GetState("b")->enabled);
    // The copy begins at time 0 in the frame in which a ends, so x is b's first key and not a step
    // further.
    EXPECT_FLOAT_EQ(X(anim), 5.0f);
    // Four steps of 0.125 s are exactly b's 0.5 s, which brings x to its last key.
    Frames(4, kStep);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(X(anim), 6.0f);  // holds the end
    // The copy has come and gone without ever being counted as a clip.
    EXPECT_EQ(anim->GetClipCount(), 2);

    // With nothing playing a queued copy starts at once; PlayNow stops the others.
    EXPECT_NE(anim->PlayQueued("a"), nullptr);
    EXPECT_TRUE(anim->IsPlaying("a"));
    EXPECT_NE(anim->PlayQueued("b", QueueMode::PlayNow), nullptr);
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_TRUE(anim->IsPlaying("b"));
}

TEST_F(AnimationTest, BadNamesAndClipsAreReported) {
    Animation* anim = Rig();
    EXPECT_FALSE(anim->Play("none"));
    EXPECT_FALSE(anim->CrossFade("none"));
    EXPECT_EQ(anim->PlayQueued("none"), nullptr);
    EXPECT_EQ(anim->GetState("none"), nullptr);
    anim->AddClip(nullptr, "c");
    anim->AddClip(Ramp("d", 0, 1, 1), "");
    EXPECT_EQ(anim->GetClipCount(), 2);
    // Six calls above are refused but five errors are expected, so one of them has to answer
    // without logging. The count is exact: another error logged by Rig or by these calls would
    // fail the test.
    EXPECT_EQ(log().Count(LogType::Error), 5);
    EXPECT_TRUE(log().Contains("no clip \"none\""));
    // Asked after the count, so that whatever this call logs cannot change the five.
    EXPECT_FALSE(anim->Play());  // no default clip
}

TEST_F(AnimationTest, TheDefaultClipPlaysAutomaticallyAndClonesKeepTheClips) {
    GameObject* g = GameObject::Create("Hero");
    auto* anim = g->AddComponent<Animation>();
    anim->clip = Ramp("idle", 3, 3, 1);
    anim->AddClip(Ramp("b", 10, 10, 1), "b");
    Frames(1, kStep);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // One clip came through AddClip, the other through the `clip` field; both count once the first
    // frame has run.
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(X(anim), 3.0f);

    GameObject* copy = GameObject::Instantiate(g);
    auto* copied = copy->GetComponent<Animation>();
    EXPECT_EQ(copied->GetClipCount(), 2);
    // The clone has states of its own. With shared ones, playing b on the copy would disturb the
    // original, which must still be in "idle" at the end.
    EXPECT_NE(copied->GetState("b"), anim->GetState("b"));
    EXPECT_TRUE(copied->Play("b"));
    // Read without a frame in between: Play poses the object at once.
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 10.0f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

TEST_F(AnimationTest, CullingByRenderersPosesOnlyWhileARendererIsVisible) {
    Animation* anim = Rig();
    auto* renderer = anim->gameObject()->AddComponent<SpriteRenderer>();
    anim->cullingType = AnimationCullingType::BasedOnRenderers;
    renderer->isVisible = false;
    anim->Play("b");
    Frames(1, kStep);
    // The state runs but is not applied, so x is still the new object's 0 and not b's 10.
    EXPECT_FLOAT_EQ(X(anim), 0.0f);
    EXPECT_TRUE(anim->isPlaying());
    renderer->isVisible = true;
    Frames(1, kStep);
    EXPECT_FLOAT_EQ(X(anim), 10.0f);
}

// A prefab's clips become states named after their files; the default
// clip plays when the object starts, and snapshots write the clips back.
TEST_F(AnimationTest, APrefabAnimationLoadsItsClipsAsNamedStates) {
    const std::filesystem::path root = tempDir() / "assets";
    std::filesystem::create_directories(root / "animations");
    Paths::SetAssetsRoot(root);
    Resources::RegisterBuiltInLoaders();  // as the host does: loads go through the cache
    for (const char* name : {"stand01", "run01"})
        std::ofstream(root / "animations" / (std::string(name) + ".anim.json"))
            << R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": [2, 0, 0]}]}]})";
    auto made = ObjectSerializer::Load(nlohmann::json::parse(R"({"name": "Hero", "components": [
        {"type": "Animation", "clip": "animations/stand01", "wrapMode": 2,
         "clips": ["animations/stand01", "animations/run01"]}]})"));
    ASSERT_EQ(made.size(), 1u);
    auto* anim = made.front()->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_NE(anim->GetState("run01"), nullptr);
    // The number 2 in the prefab reads as Loop. Both clips have a single key at time 0, so it is
    // the wrap mode that keeps stand01 playing after the frame below.
    EXPECT_EQ(anim->wrapMode, WrapMode::Loop);
    Frames(1, kStep);
    EXPECT_TRUE(anim->IsPlaying("stand01"));
    EXPECT_FLOAT_EQ(X(anim), 2.0f);
    const nlohmann::json snapshot = ObjectSerializer::Snapshot(*made.front());
    nlohmann::json clips;
    // The entry is searched by type, so the test does not depend on where the snapshot lists the
    // component.
    for (const nlohmann::json& c : snapshot["components"])
        if (c["type"] == "Animation") clips = c["clips"];
    // The snapshot holds the asset paths in the prefab's order, not the state names cut from them.
    EXPECT_EQ(clips, nlohmann::json::parse(R"(["animations/stand01", "animations/run01"])"));
    EXPECT_EQ(log().Count(LogType::Error), 0);
    Paths::SetAssetsRoot({});
}

}  // namespace
