/*
 * Tests the static audio manager: its pool of sources, the per-sound settings and the stored sound
 * and music switches. A play request names a file path; settings, clip and type are found by the
 * file name without its folder. Where a test uses settings, it adds them before Init, which builds
 * the pool. The helpers look through the pool's sources to see what is playing, and time moves
 * only by stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"

namespace Corvane {
namespace {

using engine::LogType;

const std::string kDir = "tests/framework/sounds/";

class AudioMaTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The sounds are loaded as resources in these tests, so this is set before any Init.
        ResourcesMa::loadType = ELoadType::Resource;
    }
    // Sets the volume explicitly, because a setting whose volume was never set plays at 0.
    static AudioConfig Config(const std::string& fileName) {
        AudioConfig c;
        c.fileName = fileName;
        c.volume = 1.0f;
        return c;
    }
    // Sources that started their clip in this call (playing, at its start).
    static int JustStarted(const std::string& clipName) {
        int n = 0;
        for (auto& d : AudioMa::mAudioDataList)
            if (d.AS && d.AS->isPlaying() && d.AS->time() < 1e-4f && d.AS->clip()->name() == clipName) ++n;
        return n;
    }
    // Counts sources that are playing the clip now. A finished source may still hold its clip, so
    // the clip's name alone is not enough.
    static int Playing(const std::string& clipName) {
        int n = 0;
        for (auto& d : AudioMa::mAudioDataList)
            if (d.AS && d.AS->isPlaying() && d.AS->clip()->name() == clipName) ++n;
        return n;
    }
    // Steps until the game time is exactly t (in quarter seconds).
    void StepTo(float t) {
        while (engine::Time::time() < t - 1e-4f) Frames(1, 0.25f);
    }
};

TEST_F(AudioMaTest, RepeatGuardRefusesPlaysWithinItsTime) {
    struct Case {
        const char* what;
        float guard;
        std::vector<float> times;
        std::vector<int> played;
    };
    // With a guard of 0.7, the play at 10.5 is refused after 0.5 s and the one at 10.75 passes,
    // being 0.75 s after 10.0. Had the refusal been recorded, only 0.25 s would have passed. With
    // a guard of 0.5, exactly 0.5 s is still refused.
    const Case cases[] = {
        {"a refused play does not move the recorded time", 0.7f, {10.0f, 10.5f, 10.75f}, {1, 0, 1}},
        {"an elapsed time equal to the guard is refused", 0.5f, {10.0f, 10.5f, 11.25f}, {1, 0, 1}},
        {"no guard", 0.0f, {10.0f, 10.25f}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins at 10.0 again while the one before ended later, so the runtime is reset
        // in between.
        engine::Runtime::Reset();
        ResourcesMa::loadType = ELoadType::Resource;
        AudioConfig config = Config("SFX_Click");
        config.ignoreTime = c.guard;
        AudioMa::AddAudioConfig(config);
        AudioMa::Init();
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            StepTo(c.times[i]);
            // The path has a folder and an extension, yet it meets the setting stored as plain
            // "SFX_Click".
            AudioMa::PlayAudio(kDir + "SFX_Click.wav");
            EXPECT_EQ(JustStarted("SFX_Click"), c.played[i]) << "at " << c.times[i];
        }
    }
}

TEST_F(AudioMaTest, SoundSwitchGatesPlayAudioAndSurvivesARestart) {
    EXPECT_TRUE(AudioMa::IsAudio());
    EXPECT_TRUE(AudioMa::IsMusic());
    // Loads the clip ahead of any play; it is stored under "Coin", without its folder.
    AudioMa::Init({kDir + "Coin"});
    AudioMa::IsAudio(false);
    AudioMa::PlayAudio(kDir + "Coin");
    EXPECT_EQ(Playing("Coin"), 0);
    // Playing a clip directly does not ask the switch, only PlayAudio does.
    AudioMa::Play(AudioMa::mClipDic.at("Coin"));
    EXPECT_EQ(Playing("Coin"), 1);

    Frames(1);
    engine::Runtime::Reset();  // the next run: stored settings reopen from the file
    EXPECT_FALSE(AudioMa::IsAudio());
    // The default is 1, so reading 0 proves the value was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CorvaneAudio", 1), 0);
    AudioMa::IsAudio(true);
    EXPECT_TRUE(AudioMa::IsAudio());
    AudioMa::IsMusic(false);
    EXPECT_FALSE(AudioMa::IsMusic());
}

TEST_F(AudioMaTest, PoolGrowsWhenEverySourceIsBusy) {
    AudioMa::Init();
    engine::GameObject* parent = AudioMa::mAudioParent.get();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "AudioParent");
    EXPECT_EQ(parent->scene(), engine::Runtime::Get().scenes().persistentScene());
    EXPECT_EQ(AudioMa::mAudioDataList.size(), 15u);
    // Fifteen plays fill the pool and the sixteenth adds a source. Names count from 0, hence
    // "audio15".
    for (int i = 0; i < 16; ++i) AudioMa::PlayAudio(kDir + "BGM_Main");
    ASSERT_EQ(AudioMa::mAudioDataList.size(), 16u);
    EXPECT_EQ(AudioMa::mAudioDataList.back().AS->gameObject()->name(), "audio15");
    EXPECT_EQ(AudioMa::mAudioDataList.back().AS->transform()->parent(), parent->transform());
    Frames(150);  // all finished
    AudioMa::PlayAudio(kDir + "BGM_Main");
    EXPECT_EQ(AudioMa::mAudioDataList.size(), 16u);
    EXPECT_EQ(AudioMa::mAudioDataList.front().AS->isPlaying(), true);  // the first free one is taken

    AudioMa::Init();  // a new pool under a new parent
    // The frame lets the old parent go away, so that only the new one is counted below.
    Frames(1);
    EXPECT_EQ(AudioMa::mAudioDataList.size(), 15u);
    EXPECT_NE(AudioMa::mAudioParent.get(), nullptr);
    int parents = 0;
    for (auto& g : engine::Runtime::Get().scenes().persistentScene()->objects())
        parents += g->name() == "AudioParent";
    EXPECT_EQ(parents, 1);
}

TEST_F(AudioMaTest, ConfiguredDelayAndVolumeReplaceTheCallers) {
    AudioMa::AddAudioConfig(Config("Theme_Intro"));  // delay 0
    AudioConfig quiet;
    quiet.fileName = "TK_Voice";  // volume never set
    AudioMa::AddAudioConfig(quiet);
    AudioMa::Init();
    // The configured delay of 0 wins over the caller's 2 seconds, so the sound plays at once.
    AudioMa::PlayAudio(kDir + "Theme_Intro", false, 2.0f);
    EXPECT_EQ(Playing("Theme_Intro"), 1);
    AudioMa::PlayAudio(kDir + "TK_Voice");
    ASSERT_EQ(Playing("TK_Voice"), 1);
    for (auto& d : AudioMa::mAudioDataList) {
        // A source that was never used has no clip, so that is checked before the name.
        if (d.AS->clip() && d.AS->clip()->name() == "TK_Voice") {
            EXPECT_EQ(d.AS->volume(), 0.0f);
        }
    }

    AudioMa::PlayAudio(kDir + "BGM_Boss", false, 2.0f);  // not configured: waits
    // Two more frames bring the time to 2.02 s, past the delay.
    Frames(99);                                          // 1.98 s
    EXPECT_EQ(Playing("BGM_Boss"), 0);
    Frames(2);
    EXPECT_EQ(Playing("BGM_Boss"), 1);
}

TEST_F(AudioMaTest, TypesComeFromTheFileNamePrefix) {
    struct Case {
        const char* file;
        EAudioType type;
    };
    // Only the prefixes SFX, BGM and TK choose a type. "Theme_Intro" has an underscore too but
    // falls to Common, like "Coin", which has none.
    const Case cases[] = {{"SFX_Click", EAudioType::SFX},
                          {"BGM_Main", EAudioType::BGM},
                          {"TK_Voice", EAudioType::TK},
                          {"Theme_Intro", EAudioType::Common},
                          {"Coin", EAudioType::Common}};
    AudioMa::Init();
    for (const Case& c : cases) {
        AudioMa::PlayAudio(kDir + c.file);
        bool found = false;
        for (auto& d : AudioMa::mAudioDataList)
            if (d.AS->isPlaying() && d.AS->clip()->name() == c.file) {
                EXPECT_EQ(d.audioType, c.type) << c.file;
                found = true;
            }
        // Without this flag, a sound that never played would pass, since the type is only compared
        // on a match.
        EXPECT_TRUE(found) << c.file;
    }
}

TEST_F(AudioMaTest, StopByTypeStopsTheFirstAndAllStopsEvery) {
    AudioMa::Init();
    AudioMa::PlayAudio(kDir + "BGM_Main", true);
    AudioMa::PlayAudio(kDir + "BGM_Boss", true);
    // Both loops are of type BGM, but only the first in the pool stops; All stops both.
    AudioMa::StopAudio(EAudioType::BGM);
    EXPECT_EQ(Playing("BGM_Main"), 0);
    EXPECT_EQ(Playing("BGM_Boss"), 1);
    AudioMa::PlayAudio(kDir + "BGM_Main", true);
    AudioMa::StopAudio(EAudioType::All);
    EXPECT_EQ(Playing("BGM_Main") + Playing("BGM_Boss"), 0);

    AudioMa::PlayAudio(kDir + "BGM_Main", true);
    // The string picks the overload that stops by name. A name that is not playing leaves the
    // others alone.
    AudioMa::StopAudio(std::string("BGM_Boss"));
    EXPECT_EQ(Playing("BGM_Main"), 1);
    AudioMa::StopAudio(std::string("BGM_Main"));
    EXPECT_EQ(Playing("BGM_Main"), 0);
}

TEST_F(AudioMaTest, MutexListsStopOthersOrHoldThisSoundBack) {
    AudioConfig blocked = Config("Coin");
    // The list is split at colons, and one match is enough to hold the sound back.
    blocked.mutexAudioNoPlay = "Other:SFX_Click";
    AudioMa::AddAudioConfig(blocked);
    AudioConfig stopper = Config("BGM_Boss");
    stopper.mutexAudioPlay = "BGM_Main";
    AudioMa::AddAudioConfig(stopper);
    AudioMa::Init();

    AudioMa::PlayAudio(kDir + "SFX_Click");
    Frames(50);  // the click finished long ago, its source still holds it
    AudioMa::PlayAudio(kDir + "Coin");
    EXPECT_EQ(Playing("Coin"), 0);

    AudioMa::PlayAudio(kDir + "BGM_Main", true);
    // Starting BGM_Boss stops the BGM_Main loop named in its list, then plays.
    AudioMa::PlayAudio(kDir + "BGM_Boss");
    EXPECT_EQ(Playing("BGM_Main"), 0);
    EXPECT_EQ(Playing("BGM_Boss"), 1);
}

TEST_F(AudioMaTest, MissingSoundIsReportedAndDuplicatesRefused) {
    AudioMa::Init();
    AudioMa::PlayAudio(kDir + "Nothing.wav");
    EXPECT_EQ(LogCount(LogType::Error, "没找到该音效: " + kDir + "Nothing.wav"), 1);
    // Folder and extension are dropped from the key, so both paths become "Coin" and the second
    // throws. The first stays stored, which leaves one entry.
    EXPECT_THROW(AudioMa::Init({kDir + "Coin", "other/Coin.wav"}), DuplicateKeyError);
    EXPECT_EQ(AudioMa::mClipDic.size(), 1u);
}

}  // namespace
}  // namespace Corvane
