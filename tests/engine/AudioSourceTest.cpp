// Clips from WAV files and audio sources on the mixer's dummy driver:
// playback is silent but timed by the engine's clock.

#include <cmath>
#include <cstdint>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A mono 16-bit sine of `seconds`.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
    // The sizes in the header follow from this count: 0.5 s at 22050 Hz gives 11025 samples of two
    // bytes, 22050 bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight bytes: of the 44 bytes before the samples 36 count,
    // plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The length of the format block, which is the six fields up to the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two bytes for each sample.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class AudioSourceTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Paths::SetAssetsRoot(tempDir() / "assets");
        std::filesystem::create_directories(tempDir() / "assets" / "sounds");
        WriteWav(tempDir() / "assets" / "sounds" / "beep.wav", 0.5f);
    }
    void TearDown() override {
        Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    // The clip is set after the component was added and enabled, so a new source is silent until a
    // test plays it.
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        GameObject* g = GameObject::Create("Speaker");
        auto* s = g->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
};

TEST_F(AudioSourceTest, ClipsLoadWithOrWithoutTheirExtension) {
    auto clip = AudioClip::Load("sounds/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    // The loader hands back a general asset pointer; the cast shows that a clip is behind it.
    auto viaLoader = AssetLoaders::Load(AudioClip::kAssetType, "sounds/beep.wav");
    ASSERT_NE(std::dynamic_pointer_cast<AudioClip>(viaLoader), nullptr);

    EXPECT_EQ(AudioClip::Load("sounds/missing"), nullptr);
    EXPECT_TRUE(log().Contains("no sound file"));
    // Here the file exists but can't be decoded, a different failure from the missing file above,
    // with a message of its own.
    std::ofstream(tempDir() / "assets" / "sounds" / "junk.wav") << "not a sound";
    EXPECT_EQ(AudioClip::Load("sounds/junk"), nullptr);
    EXPECT_TRUE(log().Contains("cannot"));
}

TEST_F(AudioSourceTest, PlaybackEndsAfterTheClipsLengthInEngineTime) {
    auto* s = Source(AudioClip::Load("sounds/beep"));
    EXPECT_FALSE(s->isPlaying());  // playOnAwake had no clip yet
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 24 frames are 0.48 s, just short of the clip's 0.5 s; the two after that reach 0.52 s and
    // pass its end.
    Frames(24, 0.02f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.48f, 1e-3f);
    Frames(2, 0.02f);
    EXPECT_FALSE(s->isPlaying());

    s->Play();  // again from the start
    Frames(5, 0.02f);
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPauseAndVolume) {
    auto* s = Source(AudioClip::Load("sounds/beep"));
    s->SetLoop(true);
    s->SetVolume(3.0f);
    // Volumes above 1 are cut to 1.
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->Play();
    Frames(60, 0.02f);  // 1.2 s
    EXPECT_TRUE(s->isPlaying());
    // 1.2 s are two full rounds of 0.5 s and 0.2 s of the third.
    EXPECT_NEAR(s->time(), 0.2f, 0.01f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Frames(10, 0.02f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // The ten paused frames, another 0.2 s, must not count; otherwise the time would be near 0.4.
    EXPECT_NEAR(s->time(), 0.2f, 0.01f);
}

TEST_F(AudioSourceTest, SwitchingTheSourceOffAndOnPlaysItsClip) {
    auto* s = Source(AudioClip::Load("sounds/beep"));
    s->SetEnabled(false);
    // Enabling plays the clip because play on awake is still on and, unlike when the source was
    // added, there is a clip now. With the setting off, as below, the same call stays silent.
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    s->SetEnabled(false);  // disabling stops
    EXPECT_FALSE(s->isPlaying());
    s->SetPlayOnAwake(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ClonesShareTheClipAndPlayOnEnable) {
    auto* s = Source(AudioClip::Load("sounds/beep"));
    s->SetVolume(0.25f);
    GameObject* copy = GameObject::Instantiate(s->gameObject());
    auto* cs = copy->GetComponent<AudioSource>();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->clip(), s->clip());
    EXPECT_FLOAT_EQ(cs->volume(), 0.25f);
    // A clone has its clip from the beginning, so it plays without a call to Play, where the
    // original stayed silent.
    EXPECT_TRUE(cs->isPlaying());
}

TEST_F(AudioSourceTest, AFileLoadedAgainIsNotDecodedAgainUnlessItChanged) {
    // The cache is shared by the whole process; the counts below hold only if it starts out empty.
    AudioClip::ClearDecodedCache();
    auto first = AudioClip::Load("sounds/beep");
    auto second = AudioClip::Load("sounds/beep");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    if (!first->loadedInMixer()) GTEST_SKIP() << "no audio device";
    EXPECT_NE(first, second);  // clips of their own
    // Two clip objects, but one decoded sound behind both.
    EXPECT_EQ(first->chunk(), second->chunk());
    EXPECT_EQ(AudioClip::decodedCacheEntries(), 1u);
    EXPECT_GT(AudioClip::decodedCacheBytes(), 0u);

    // A clip outlives its sibling, and plays.
    first.reset();
    auto* s = Source(second);
    s->Play();
    Frames(5, 0.02f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(second->length(), 0.5f, 0.01f);

    // The file rewritten: decoded again, in place of the old version.
    WriteWav(tempDir() / "assets" / "sounds" / "beep.wav", 1.0f);
    auto changed = AudioClip::Load("sounds/beep");
    ASSERT_NE(changed, nullptr);
    // The clip loaded earlier keeps the old sound and its length of 0.5 s; only new loads get the
    // rewritten file.
    EXPECT_NE(changed->chunk(), second->chunk());
    EXPECT_NEAR(changed->length(), 1.0f, 0.01f);
    EXPECT_NEAR(second->length(), 0.5f, 0.01f);
    // The new version took the old one's entry; a cache that kept both would count two.
    EXPECT_EQ(AudioClip::decodedCacheEntries(), 1u);
}

TEST_F(AudioSourceTest, TheDecodedCacheDropsTheLeastRecentlyLoadedPastItsBound) {
    AudioClip::ClearDecodedCache();
    // One file more than the cache holds, so the last load has to push exactly one entry out.
    const std::size_t files = AudioClip::kDecodedCacheEntries + 1;
    for (std::size_t i = 0; i < files; ++i)
        WriteWav(tempDir() / "assets" / "sounds" / ("tick" + std::to_string(i) + ".wav"), 0.01f);
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (std::size_t i = 0; i < files; ++i) {
        clips.push_back(AudioClip::Load("sounds/tick" + std::to_string(i)));
        ASSERT_NE(clips.back(), nullptr);
        if (!clips.back()->loadedInMixer()) GTEST_SKIP() << "no audio device";
        if (i == 1) AudioClip::Load("sounds/tick0");  // tick0 is now the most recent of the two
    }
    EXPECT_EQ(AudioClip::decodedCacheEntries(), AudioClip::kDecodedCacheEntries);
    // The order of these two checks matters. Loading tick1 anew pushes out the entry unused for
    // longest, and without this load of tick0 just before, that would be tick0 itself.
    EXPECT_EQ(AudioClip::Load("sounds/tick0")->chunk(), clips[0]->chunk());  // kept
    EXPECT_NE(AudioClip::Load("sounds/tick1")->chunk(), clips[1]->chunk());  // dropped, decoded anew
    AudioClip::ClearDecodedCache();
    EXPECT_EQ(AudioClip::decodedCacheEntries(), 0u);
    EXPECT_EQ(AudioClip::decodedCacheBytes(), 0u);
}

}  // namespace
