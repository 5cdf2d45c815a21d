/*
 * Tests the component that plays animations by name or id on a game object and tells callbacks
 * when they end. A hero with two short clips is stepped in fixed frames, so each fade, queue start
 * and callback falls on a known frame. The component finds its animation in its first frame, which
 * is why the tests step once before they use it. PlayAnimation sets the current state,
 * PlayQueuedAnimation leaves it alone, and SetEventAnimationKey starts the watcher that reports
 * the current state's name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "FrameworkTest.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/anim/AnimationContainer.h"
#include "framework/core/anim/AnimationInfoEntity.h"
#include "framework/core/anim/AnimationProperties.h"

namespace Corvane {
namespace {

using engine::GameObject;
using engine::LogType;

constexpr float kStep = 0.125f;  // adds up exactly in binary

// Builds a clip from JSON with one scale key at time 0, so its length comes from the length field
// and not from the keys. The doubled braces are how fmt writes a single one.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = engine::AnimationClip::FromJson(
        nlohmann::json::parse(fmt::format(
            R"({{"length": {}, "tracks": [{{"property": "scale", "keys": [{{"time": 0, "value": [1, 1, 1]}}]}}]}})",
            length)),
        "in memory");
    clip->SetName(name);
    return clip;
}

class AnimationPropertiesTest : public test::FrameworkTest {
protected:
    // A hero whose animation holds stand01 (the default clip, 0.5 s) and
    // run01 (0.25 s), started and one step in.
    AnimationProperties* Hero() {
        GameObject* g = GameObject::Create("Hero");
        g->AddComponent<engine::SpriteRenderer>();
        auto* anim = g->AddComponent<engine::Animation>();
        anim->clip = Clip("stand01", 0.5f);
        anim->AddClip(anim->clip, "stand01");
        anim->AddClip(Clip("run01", 0.25f), "run01");
        // Added after the animation and its clips, which must be in place when the first frame
        // looks them up.
        auto* props = g->AddComponent<AnimationProperties>();
        Frames(1, kStep);  // starts: finds the animation
        return props;
    }
};

TEST_F(AnimationPropertiesTest, ContainerMapsIdsAndNamesExactly) {
    const std::pair<EAnimEnum, const char*> names[] = {
        {EAnimEnum::stand1, "stand01"}, {EAnimEnum::run1, "run01"},   {EAnimEnum::walk1, "walk01"},
        {EAnimEnum::rest1, "rest01"},   {EAnimEnum::rest2, "rest02"}, {EAnimEnum::maxCount, ""},
        {EAnimEnum::invalid, ""},
    };
    for (const auto& [id, name] : names) {
        EXPECT_EQ(AnimationContainer::GetAnimName(id), name) << EAnimEnumName(id);
        // GetAnimName also leaves its result in the static _animaName, and an id without a name
        // sets that to empty as well.
        EXPECT_EQ(AnimationContainer::_animaName, name);
        // maxCount and invalid share the empty name, so it cannot be mapped back to one id.
        if (*name) {
            EXPECT_EQ(AnimationContainer::GetAnimEnum(name), id);
        }
    }
    // Asking for the name of maxCount or invalid is not an error and logs nothing.
    EXPECT_TRUE(log().lines().empty());
    // Names are compared with their case: "Run01" is not "run01".
    EXPECT_EQ(AnimationContainer::GetAnimEnum("Run01"), EAnimEnum::invalid);
    EXPECT_TRUE(HasLog(LogType::Error, "can't get animation for name\xEF\xBC\x9A Run01"));
}

TEST_F(AnimationPropertiesTest, StateLookupsLogEachMissingPiece) {
    AnimationProperties* hero = Hero();
    EXPECT_EQ(hero->GetAnimState(EAnimEnum::maxCount), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error]: Can NOT Find Animation [maxCount]"));
    // 7 has no name in the enum, so the message shows the number.
    EXPECT_EQ(hero->GetAnimState(static_cast<EAnimEnum>(7)), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error]: Can NOT Find Animation [7]"));
    // rest1 does have a name, but the hero holds no such clip, which gives a different message
    // from the two above.
    EXPECT_EQ(hero->GetAnimState(EAnimEnum::rest1), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error]: invalid animation name rest01"));
    const auto run = hero->GetAnimState(EAnimEnum::run1);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->name(), "run01");

    // With no animation to find, the first frame logs one error and each later lookup logs another
    // and returns null.
    auto* bare = GameObject::Create("Bare")->AddComponent<AnimationProperties>();
    Frames(1, kStep);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error] Cant find animation component"));
    EXPECT_EQ(bare->GetAnimState(EAnimEnum::run1), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error]: animComponent is null "));
}

TEST_F(AnimationPropertiesTest, InitFindsTheAnimationAndLeavesAnimatorsAlone) {
    AnimationProperties* hero = Hero();
    engine::Animation* anim = hero->_animComponent.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->cullingType, engine::AnimationCullingType::BasedOnRenderers);
    // The default clip is already playing after the first frame, without a call to play it.
    EXPECT_TRUE(anim->IsPlaying("stand01"));

    // On a child, with no clips: found, with a warning.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    auto* childAnim = child->AddComponent<engine::Animation>();
    auto* props = parent->AddComponent<AnimationProperties>();
    Frames(1, kStep);
    EXPECT_EQ(props->_animComponent.get(), childAnim);
    EXPECT_TRUE(HasLog(LogType::Warning, "[Warning] Cant fine animationClip"));

    // An animator wins: nothing is looked up and plays are refused.
    GameObject* driven = GameObject::Create("Driven");
    driven->AddComponent<engine::Animator>();
    // The clip exists here, so the refusals below come from the animator and not from a missing
    // name.
    driven->AddComponent<engine::Animation>()->AddClip(Clip("run01", 1), "run01");
    auto* drivenProps = driven->AddComponent<AnimationProperties>();
    Frames(1, kStep);
    EXPECT_TRUE(drivenProps->_animator);
    EXPECT_FALSE(drivenProps->_animComponent);
    EXPECT_EQ(drivenProps->PlayAnimation("run01", engine::WrapMode::Loop, 1), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error] PlayAnimation: animComponent is null"));
    EXPECT_EQ(drivenProps->PlayQueuedAnimation("run01", engine::WrapMode::Loop, 1), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "[Error] PlayQueuedAnimation: animComponent is null"));
}

TEST_F(AnimationPropertiesTest, PlayCrossFadesAndQueueAppendsACopy) {
    AnimationProperties* hero = Hero();
    engine::Animation* anim = hero->_animComponent.get();
    const auto run = hero->PlayAnimation("run01", engine::WrapMode::Loop, 2.0f);
    ASSERT_NE(run, nullptr);
    // The state that was just played becomes the current one, which the end watcher later names.
    EXPECT_EQ(hero->_animState, run);
    EXPECT_EQ(run->wrapMode, engine::WrapMode::Loop);
    EXPECT_EQ(run->speed, 2.0f);
    EXPECT_EQ(run->weight, 0.0f);  // fading in over the default fade
    // Three steps of 0.1 s cover the 0.3 s fade: run01 reaches full weight and stand01 stops.
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(run->weight, 1.0f);
    EXPECT_FALSE(anim->IsPlaying("stand01"));

    const auto queued = hero->PlayQueuedAnimation("stand01", engine::WrapMode::Once, 0.5f);
    ASSERT_NE(queued, nullptr);
    // Queueing returns a state of its own. The speed goes on that copy, while the wrap mode can be
    // read on the named state.
    EXPECT_NE(queued, anim->GetState("stand01"));
    EXPECT_EQ(queued->speed, 0.5f);
    EXPECT_EQ(anim->GetState("stand01")->wrapMode, engine::WrapMode::Once);
    // Queueing does not replace the current state.
    EXPECT_EQ(hero->_animState, run);

    EXPECT_EQ(hero->PlayAnimation("fly01", engine::WrapMode::Loop, 1), nullptr);
    EXPECT_EQ(hero->PlayQueuedAnimation("fly01", engine::WrapMode::Loop, 1), nullptr);
    // One error from each of the two methods.
    EXPECT_EQ(LogCount(LogType::Error, "[Error] can't find the animation by name: fly01"), 2);
}

TEST_F(AnimationPropertiesTest, EndWatcherTellsOnceWhenTheQueueHasPlayedOut) {
    AnimationProperties* hero = Hero();
    engine::Animation* anim = hero->_animComponent.get();
    std::vector<std::string> ended;
    hero->_callback = [&](const std::string& name) { ended.push_back(name); };
    hero->PlayAnimation("run01", engine::WrapMode::Once, 1.0f);
    const auto queued = hero->PlayQueuedAnimation("stand01", engine::WrapMode::Once, 1.0f);
    // Starts the watcher after the play and the queueing, so it waits for both.
    hero->SetEventAnimationKey(nullptr, 1.0f);
    // run01 ends at 0.25 s while stand01 still fades out (0.3 s); then
    // stand01's copy plays its 0.5 s.
    Frames(2, kStep);
    EXPECT_FALSE(anim->IsPlaying("run01"));
    EXPECT_FALSE(queued->enabled);
    // The third step reaches 0.375 s, past the end of the fade at 0.3 s, and the copy starts.
    Frames(1, kStep);
    EXPECT_TRUE(queued->enabled);
    // The copy has now played 0.375 s of its 0.5 s; one more step ends it at 0.875 s.
    Frames(3, kStep);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(ended.empty());
    Frames(1, kStep);
    EXPECT_FALSE(anim->isPlaying());
    // The name is that of the state set by PlayAnimation, even though the queued stand01 was the
    // last to play.
    EXPECT_EQ(ended, (std::vector<std::string>{"run01"}));
    Frames(5, kStep);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AnimationPropertiesTest, CallbackOnceFiresOnceAfterItsTimeAndKeepsItsCount) {
    AnimationProperties* hero = Hero();
    hero->PlayAnimation("run01", engine::WrapMode::Loop, 1.0f);
    int fired = 0;
    std::string firedWith;
    hero->_callbackOnce = [&](const std::string& name) {
        ++fired;
        firedWith = name;
    };
    // The count starts at 0.125 at once. Three frames bring it to 0.5, which is not above the
    // limit, and the fourth to 0.625, which fires.
    hero->SetEventAnimationKey(nullptr, 0.5f);  // counts this frame's time at once
    EXPECT_FLOAT_EQ(hero->timeCount, kStep);
    Frames(3, kStep);  // 0.5: not above
    EXPECT_EQ(fired, 0);
    Frames(1, kStep);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedWith, "run01");
    EXPECT_EQ(hero->timeCount, 0.0f);
    // The callback is cleared when it fires, so later frames have nothing to call.
    EXPECT_FALSE(hero->_callbackOnce);
    Frames(10, kStep);
    EXPECT_EQ(fired, 1);

    // A restart keeps the count.
    hero->_callbackOnce = [&](const std::string&) { ++fired; };
    // No new start is needed: the watcher still runs and counts for the new callback from 0.
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(hero->timeCount, 2 * kStep);
    // The restart goes on from 0.25 and adds this frame's 0.125. Two more frames give 0.625, above
    // 0.5, and it fires.
    hero->SetEventAnimationKey(nullptr, 0.5f);
    EXPECT_FLOAT_EQ(hero->timeCount, 3 * kStep);
    Frames(2, kStep);
    EXPECT_EQ(fired, 2);
}

TEST_F(AnimationPropertiesTest, CallbackOnceWithNoTimeWaitsForAFrameThatTakesTime) {
    AnimationProperties* hero = Hero();
    hero->PlayAnimation("run01", engine::WrapMode::Loop, 1.0f);
    engine::Time::SetTimeScale(0.0f);
    // One frame at scale 0 has to pass first, because starting the watcher adds the current
    // frame's time at once. That time is then 0, which is not above the limit of 0.
    Frames(1, kStep);
    int fired = 0;
    hero->_callbackOnce = [&](const std::string&) { ++fired; };
    hero->SetEventAnimationKey(nullptr, 0.0f);
    Frames(3, kStep);
    EXPECT_EQ(fired, 0);
    engine::Time::SetTimeScale(1.0f);
    Frames(1, kStep);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationPropertiesTest, WatcherWithNoStateStartedNamesNone) {
    GameObject* g = GameObject::Create("Hero");
    g->AddComponent<engine::Animation>();
    auto* props = g->AddComponent<AnimationProperties>();
    Frames(1, kStep);
    std::vector<std::string> ended;
    props->_callback = [&](const std::string& name) { ended.push_back(name); };
    props->SetEventAnimationKey(nullptr, 0.0f);
    // No frame is stepped after the start: with nothing playing, the watcher reports during the
    // call itself. No state was ever played, so the name is empty.
    EXPECT_EQ(ended, (std::vector<std::string>{""}));
}

TEST_F(AnimationPropertiesTest, InfoEntityStartsWithNoSprites) {
    const AnimationInfoEntity info(3, 0.1f, 8);
    EXPECT_EQ(info.type, 3);
    EXPECT_FLOAT_EQ(info.deltaTime, 0.1f);
    EXPECT_TRUE(info.animationSprite.empty());
}

}  // namespace
}  // namespace Corvane
