/*
 * Checks the sound player on real engine objects: which audio sources it creates, reuses and
 * removes as sounds are played, stopped, cleared and paused. A playing source has an entry in
 * audioTimeDic; once its clip has ended it moves to the idle pool, audioSourceArr, and a later
 * sound may take it from there. Both that move and the removal of objects happen as frames run, so
 * the tests step frames before they look at the result. They read the player's tables directly,
 * which ties them to how it keeps its state.
 */
#include "reward/core/services/AudioManager.h"

#include <gtest/gtest.h>

#include "RewardTest.h"
#include "apps/game/GameStartup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "reward/core/services/SDKResConfig.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

// The sound player the SDK host makes when it starts, with the SDK's
// sounds from the view resources.
class AudioManagerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        game_app::InstallSeams();
        // Borrowed: the component belongs to its game object, so the fixture never deletes it.
        player_ = AudioManager::Instance();
        ASSERT_NE(player_, nullptr);
    }

    AudioManager& player() { return *player_; }
    // Sources under the player's object that are not being removed.
    int LiveSources() const {
        int n = 0;
        // Removal is deferred to a later frame, so an object already marked for it can still be
        // found here. Idle pooled sources do count.
        for (auto* s : player_->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
            n += s->gameObject()->IsDestroying() ? 0 : 1;
        return n;
    }
    // Runs frames until the clip of `name` has surely ended.
    void PastEndOf(const std::string& name) {
        const auto clip = player_->GetAudioClip(name);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(clip);
        // Assumes frames of 0.02 seconds. A clip of 1.5 seconds gives 75 frames plus 5, and the
        // extra ones cover the fraction cut off by the cast and the frame that does the clean-up.
        Frames(static_cast<int>(clip->length() / 0.02f) + 5);
    }

private:
    AudioManager* player_ = nullptr;
};

TEST_F(AudioManagerTest, TheHostMakesOnePersistentPlayerAndASecondOneGoes) {
    EXPECT_EQ(player().gameObject()->name(), AudioManager::kObjectName);
    auto* second = engine::GameObject::Create("another player")->AddComponent<AudioManager>();
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), &player());
    // The second player's object is gone after the frame, so its pointer is only compared and
    // never followed.
    EXPECT_NE(second, AudioManager::Instance());
    EXPECT_EQ(engine::GameObject::Find("another player"), nullptr);
}

TEST_F(AudioManagerTest, TheSoundsComeFromTheViewResourcesReadOnce) {
    const auto res = SDKResConfig::Instance();
    ASSERT_TRUE(res);
    ASSERT_FALSE(res->audioConfig.empty()) << "the asset lists the SDK's sounds";
    EXPECT_FALSE(res->uiConfig.empty());
    EXPECT_EQ(SDKResConfig::Instance(), res) << "one asset, read once";
    EXPECT_EQ(AudioManager::LoadAudioConfig().size(), res->audioConfig.size());
    // The player reads the held list, not the file again.
    res->audioConfig.clear();
    EXPECT_TRUE(AudioManager::LoadAudioConfig().empty());
    // Nothing was played earlier in this test, so the name has to be looked up in the emptied
    // list.
    EXPECT_FALSE(player().GetAudioClip("GameAward"));
}

TEST_F(AudioManagerTest, SameSoundTwiceOverlapsAndAnUnknownNameCachesNothing) {
    player().SoundPlay("GameAward", 0.5f);
    player().SoundPlay("GameAward", 0.5f);
    EXPECT_EQ(LiveSources(), 2);
    // Timers are kept for each playing source and not for each name, so one sound played twice has
    // two entries, though its clip is cached once.
    EXPECT_EQ(player().audioTimeDic.size(), 2u);
    ASSERT_TRUE(player().lastAudioSource);
    EXPECT_TRUE(player().lastAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(player().lastAudioSource->volume(), 0.5f);

    player().SoundPlay("NoSuchSound", 1.0f);
    EXPECT_EQ(LiveSources(), 2);
    EXPECT_EQ(player().audioClipDic.count("NoSuchSound"), 0u);
    EXPECT_EQ(player().audioClipDic.count("GameAward"), 1u);
}

TEST_F(AudioManagerTest, PlayedSourcesReturnToThePoolOnlyWhileTimeRuns) {
    player().SoundPlay("GameEnsure", 1.0f);
    // With time stopped, frames still run but the timers don't advance, so the source stays out of
    // the pool however many frames pass.
    engine::Time::SetTimeScale(0.0f);
    PastEndOf("GameEnsure");
    EXPECT_TRUE(player().audioSourceArr.empty());
    engine::Time::SetTimeScale(1.0f);
    PastEndOf("GameEnsure");
    ASSERT_EQ(player().audioSourceArr.size(), 1u);
    EXPECT_TRUE(player().audioTimeDic.empty());

    // The pooled source is reused, under the new sound's name.
    player().SoundPlay("GameCancel", 1.0f);
    EXPECT_TRUE(player().audioSourceArr.empty());
    // An empty pool and still one source together show that the idle source was taken over and no
    // new one was made.
    EXPECT_EQ(LiveSources(), 1);
    EXPECT_EQ(player().lastAudioSource->gameObject()->name(), "GameCancel");
}

TEST_F(AudioManagerTest, StoppingAnIdleSourceTakesItOutOfThePool) {
    player().SoundPlay("GameEnsure", 1.0f);
    PastEndOf("GameEnsure");
    ASSERT_EQ(player().audioSourceArr.size(), 1u);

    player().SoundStop("GameEnsure");
    // If the stopped source stayed in the pool, the next sound would be given an object that is
    // being removed.
    EXPECT_TRUE(player().audioSourceArr.empty());
    Frames(1);
    EXPECT_EQ(LiveSources(), 0);

    // The next sound gets a live source of its own.
    player().SoundPlay("GameEnsure", 1.0f);
    ASSERT_TRUE(player().lastAudioSource);
    EXPECT_TRUE(player().lastAudioSource->isPlaying());
    EXPECT_EQ(LiveSources(), 1);
}

TEST_F(AudioManagerTest, StoppingAPlayingSourceDropsItsTimer) {
    player().SoundPlay("GameAward", 1.0f);
    player().SoundStop("GameAward");
    EXPECT_TRUE(player().audioTimeDic.empty());
    // Running past the clip's end shows that no timer is left to put the removed source into the
    // pool.
    PastEndOf("GameAward");
    EXPECT_TRUE(player().audioSourceArr.empty());
    EXPECT_EQ(LiveSources(), 0);
}

TEST_F(AudioManagerTest, MusicAlwaysLoopsAndClearKeepsOnlyTheLoopingPlayer) {
    // The last argument doesn't switch looping, as the next check shows; it chooses which player
    // object is used, and so whether SoundClear() spares the music.
    player().BGMPlay("GameWheel", 0.4f, false);
    ASSERT_TRUE(player().BGMAudioSource);
    EXPECT_TRUE(player().BGMAudioSource->loop());
    EXPECT_EQ(player().BGMAudioSource->gameObject()->name(), AudioManager::OnceAudioPlayerName);
    player().SoundPlay("GameEnsure", 1.0f);
    player().SoundClear();
    Frames(1);
    EXPECT_FALSE(player().BGMAudioSource);
    EXPECT_EQ(LiveSources(), 0);
    EXPECT_TRUE(player().audioClipDic.empty());

    player().BGMPlay("GameWheel", 0.4f, true);
    player().SoundPlay("GameEnsure", 1.0f);
    player().SoundClear();
    Frames(1);
    ASSERT_TRUE(player().BGMAudioSource);
    EXPECT_EQ(player().BGMAudioSource->gameObject()->name(), AudioManager::LoopAudioPlayerName);
    EXPECT_TRUE(player().BGMAudioSource->isPlaying());
    player().BGMSetVolume(0.1f);
    EXPECT_FLOAT_EQ(player().BGMAudioSource->volume(), 0.1f);
    // Stopping drops even the looping player that SoundClear() keeps.
    player().BGMStop();
    EXPECT_FALSE(player().BGMAudioSource);
}

TEST_F(AudioManagerTest, PauseAllReachesTheGamesOwnSources) {
    // This source lies outside the player's object, so a pause that only walked the player's
    // children would miss it.
    auto* game = engine::GameObject::Create("game music")->AddComponent<engine::AudioSource>();
    game->SetClip(player().GetAudioClip("GameSettle"));
    game->Play();
    player().SoundPlay("GameAward", 1.0f);
    player().SoundAllPause();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_FALSE(player().lastAudioSource->isPlaying());
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
