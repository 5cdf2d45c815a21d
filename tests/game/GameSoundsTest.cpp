// Every sound the game names is a file of the application's resources that
// the audio manager loads and plays.

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "game/flow/ClickSound.h"
#include "game/flow/GameInit.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvane::AudioMa;

// Loads a list of sounds by path through the audio manager, checks each clip's length against a
// range, then plays the music past its end and asks for a name that has no file. The manager keeps
// its clips and sources in static members, which the tests read directly. SetUp picks the Resource
// load type before calling Init, so the manager starts with it already chosen.
class GameSoundsTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Corvane::ResourcesMa::loadType = Corvane::ELoadType::Resource;
        AudioMa::Init();
    }
};

TEST_F(GameSoundsTest, EverySoundLoadsThroughTheAudioManager) {
    struct Case {
        std::string path;
        float minLength, maxLength;
    };
    // Effects are short; the music is an 8 s loop.
    constexpr float kMin = 0.02f, kMax = 0.5f;
    const Case cases[] = {
        {game::GameInit::kMusic, 7.5f, 8.5f},
        {game::ClickSound::name, kMin, kMax},
        {game::GameInit::kConfiguredSound, kMin, kMax},
        {"sounds/cut1", kMin, kMax},
        {"sounds/cut2", kMin, kMax},
        {"sounds/cut3", kMin, kMax},
        {"sounds/star", kMin, kMax},
        {"sounds/resultStar1", kMin, kMax},
        {"sounds/resultStar2", kMin, kMax},
        {"sounds/resultStar3", kMin, kMax},
        {"sounds/threeStars", kMin, kMax},
        {"sounds/revive", kMin, kMax},
        {"sounds/trash", kMin, kMax},
    };
    for (const Case& c : cases) {
        AudioMa::AddAudio(c.path);
        // Clips are filed under FileName(path), not under the path itself, so the lookup has to
        // convert the path the same way.
        const auto it = AudioMa::mClipDic.find(AudioMa::FileName(c.path));
        // Fatal on purpose, since the lines below dereference the iterator.
        ASSERT_NE(it, AudioMa::mClipDic.end()) << c.path;
        EXPECT_GE(it->second->length(), c.minLength) << c.path;
        EXPECT_LE(it->second->length(), c.maxLength) << c.path;
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    AudioMa::PlayAudio(game::GameInit::kMusic, true);
    // The pointer is borrowed; the entry in the list keeps the source.
    const engine::AudioSource* music = AudioMa::mAudioDataList.front().AS.get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    // 500 frames for 10 s is 0.02 s a frame. The longest length accepted above is 8.5 s, so a
    // source still playing now must have started over.
    Frames(500);  // 10 s: past the clip's end
    EXPECT_TRUE(music->isPlaying()) << "the music loops";
}

TEST_F(GameSoundsTest, AMissingSoundIsLoggedAndNothingPlays) {
    AudioMa::PlayAudio("sounds/none");
    EXPECT_TRUE(log().Contains("sounds/none"));
    // An entry may hold no source, so AS is tested before it is asked whether it plays.
    for (const auto& data : AudioMa::mAudioDataList) EXPECT_FALSE(data.AS && data.AS->isPlaying());
}

}  // namespace
