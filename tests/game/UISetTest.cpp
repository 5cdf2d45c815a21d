// The settings screen from its prefab on the headless engine: the stored
// sound and vibration switches and their icons, restart with and without
// the in-game screen, the terms page, the knife switched off while it shows
// and back on 0.1 s after any hide, and a screenshot.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/resources/AudioMa.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/screens/UIGame.h"
#include "game/screens/UISet.h"
#include "tests/game/ScreenTestScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

using Corvane::AudioMa;
using Corvane::UIBasicsMa;
using engine::GameObject;
using engine::Handle;
using game::MouseSlice;
using game::UISet;

namespace {

// Each test shows the screen through the UI manager and clicks its buttons on a real MouseSlice
// object, so the effects are read where the game keeps them: PlayerPrefs, AudioMa, the knife and
// the list of opened addresses.
class UISetTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen_test::Setup();
        // Records the address and reports success, so no browser starts and the test can compare
        // what was asked for.
        engine::Application::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        knife = Handle<MouseSlice>(GameObject::Create("Knife")->AddComponent<MouseSlice>());
        knife->isOperation = true;
        // Lets the new knife component go through its first frame before a test shows the screen
        // that switches it off.
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        screen_test::Teardown();
    }
    UISet& Show() {
        auto* screen = dynamic_cast<UISet*>(UIBasicsMa::ShowUI(UISet::kName));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static void Press(const Handle<engine::Button>& button) { screen_test::Click(*button->gameObject()); }
    // Rounds to the nearest number of 0.02 s frames, so a quotient that falls just under a whole
    // number does not lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }
    // A clip of the test sounds under `name`, as AudioMa caches clips by name.
    static void CacheClip(const std::string& name) {
        // One short file stands in for every sound. Playing tells clips apart by the name given
        // here, so the content does not matter.
        const auto file = std::filesystem::path(SLICE_SOURCE_DIR) / "assets/tests/framework/sounds/Coin.wav";
        AudioMa::mClipDic[name] = engine::AudioClip::LoadFromFile(file.string(), name);
    }
    static int Playing(const std::string& clipName) {
        int n = 0;
        // An entry may have no source, and a source no clip, so each link is tested before the
        // name is read.
        for (auto& d : AudioMa::mAudioDataList)
            if (d.AS && d.AS->isPlaying() && d.AS->clip() && d.AS->clip()->name() == clipName) ++n;
        return n;
    }

    Handle<MouseSlice> knife;
    std::vector<std::string> opened;
};

// A stored value other than 0 or 1 shows as off and becomes 1 on the next press.
TEST_F(UISetTest, VibrationSwitchShowsItsStoredValueAndToggles) {
    struct Case {
        int stored;  // -1: absent
        bool shownOn;
        int afterPress;
    };
    // A missing value counts as on, so the first press stores 0. The switch asks whether the value
    // is exactly 1: a stored 2 shows as off, and the press stores 1, not 0.
    for (const Case& c : std::vector<Case>{{-1, true, 0}, {1, true, 0}, {0, false, 1}, {2, false, 1}}) {
        SCOPED_TRACE(c.stored);
        // Destroying the screen makes the next show build a new one, which has to take its icons
        // from the stored value and not from the case before.
        UIBasicsMa::DestroyUI(UISet::kName);
        engine::PlayerPrefs::DeleteKey(MouseSlice::kVibrationKey);
        if (c.stored >= 0) engine::PlayerPrefs::SetInt(MouseSlice::kVibrationKey, c.stored);
        UISet& screen = Show();
        EXPECT_EQ(screen.shake->gameObject()->activeSelf(), c.shownOn);
        EXPECT_EQ(screen.noShake->gameObject()->activeSelf(), !c.shownOn);
        Press(screen.mBtnShake);
        // The default of -1 keeps a value that was not written apart from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(MouseSlice::kVibrationKey, -1), c.afterPress);
        EXPECT_EQ(screen.shake->gameObject()->activeSelf(), c.afterPress == 1);
        EXPECT_EQ(screen.noShake->gameObject()->activeSelf(), c.afterPress != 1);
    }
}

TEST_F(UISetTest, SoundOffStopsOnlyTheMusic) {
    AudioMa::Init();
    // Both clips are put in the cache before they are played, so that AudioMa finds them by name.
    CacheClip(UISet::kBgmClipName);
    CacheClip("cut1");
    AudioMa::PlayAudio(UISet::kBgmPath, true);
    AudioMa::PlayAudio("sounds/cut1");
    ASSERT_EQ(Playing(UISet::kBgmClipName), 1);
    ASSERT_EQ(Playing("cut1"), 1);
    UISet& screen = Show();
    EXPECT_EQ(screen.mAudioImg->sprite, screen.audioSP);

    Press(screen.mBtnAudio);
    EXPECT_FALSE(AudioMa::IsAudio());
    EXPECT_EQ(Playing(UISet::kBgmClipName), 0);
    EXPECT_EQ(Playing("cut1"), 1) << "a sound already playing plays on";
    EXPECT_EQ(screen.mAudioImg->sprite, screen.noAudioSP);
    // Two empty sprites would compare equal, so the check above proves something only if this icon
    // was really loaded.
    ASSERT_TRUE(screen.noAudioSP);

    Press(screen.mBtnAudio);
    EXPECT_TRUE(AudioMa::IsAudio());
    // Switching the sound on again also starts the music, which the first press had stopped, and
    // does not merely allow new sounds.
    EXPECT_EQ(Playing(UISet::kBgmClipName), 1);
    EXPECT_EQ(screen.mAudioImg->sprite, screen.audioSP);
}

TEST_F(UISetTest, RestartWithoutTheInGameScreenLeavesTheScreenOpen) {
    UISet& screen = Show();
    Press(screen.mBtnRestart);
    EXPECT_TRUE(screen.gameObject()->activeSelf());
    // The restart is carried out by the in-game screen. With none there, the press logs this
    // message and the settings stay open for the player.
    EXPECT_TRUE(log().Contains("no in-game screen"));
}

TEST_F(UISetTest, TermsAndPolicyOpenTheSamePage) {
    UISet& screen = Show();
    Press(screen.mBtnTerms);
    Press(screen.mBtnPolicy);
    EXPECT_EQ(opened, (std::vector<std::string>{UISet::kTermsUrl, UISet::kTermsUrl}));
}

// Whatever hides the screen, the knife comes back 0.1 s later.
TEST_F(UISetTest, TheKnifeIsOffWhileShownAndBackJustAfterAnyHide) {
    // The level root, the guide flag and the controller are prepared before UIGame is shown, as
    // the restart case runs a real restart through it.
    GameObject::Create(game::LevelManager::kLevelRootName);
    game::LevelManager::I().guideShown = true;
    GameObject::Create("GameController")->AddComponent<game::GameController>();
    Frames(1);
    ASSERT_NE(UIBasicsMa::ShowUI(game::UIGame::kName), nullptr);
    struct Case {
        const char* what;
        std::function<void(UISet&)> hide;
    };
    const Case cases[] = {
        {"close button", [](UISet& s) { Press(s.mBtnClose); }},
        {"restart", [](UISet& s) { Press(s.mBtnRestart); }},
        {"closed by the manager", [](UISet&) { UIBasicsMa::CloseUI(UISet::kName); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, so the check after the show sees a change made by this show.
        knife->isOperation = true;
        UISet& screen = Show();
        EXPECT_FALSE(knife->isOperation);
        c.hide(screen);
        EXPECT_FALSE(screen.gameObject()->activeSelf());
        // The knife's return is bracketed: off at 0.08 s, on at 0.12 s, around a delay of 0.1 s.
        // The screen is inactive during that time, so the delay must not depend on the screen
        // being updated.
        Frames(4);  // 0.08 s
        EXPECT_FALSE(knife->isOperation);
        Frames(2);
        EXPECT_TRUE(knife->isOperation);
    }
    // Of the three ways to hide the screen, the restart alone steps this counter, so one pass over
    // the cases leaves 1.
    EXPECT_EQ(game::GameController::I()->intersStep, 1) << "the restart went through the in-game screen";
}

TEST_F(UISetTest, ScreenshotShowsThePanelAndItsSwitches) {
    auto device = test_support::UseOffscreen(screen_test::kWidth, screen_test::kHeight);
    ASSERT_NE(device, nullptr);
    test_support::AddMainCamera(engine::Color::White());
    // With sound left on and vibration off, one picture shows an icon in each state.
    engine::PlayerPrefs::SetInt(MouseSlice::kVibrationKey, 0);
    Show();
    Frames(1);
    ASSERT_TRUE(device->SaveScreenshot(test_support::ScreenshotPath("game_uiset.png", tempDir()).string()));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);

    // Reference units from the screen centre; a pixel is two units.
    auto at = [&](float x, float y) {
        return shot->GetPixel(static_cast<int>(screen_test::kWidth / 2 + x / 2),
                              static_cast<int>(screen_test::kHeight / 2 + y / 2));
    };
    // Each channel may differ by up to 0.08, about 20 of 255 levels. Alpha is not compared.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    };
    // White under a black cover of 60 % leaves 1 - 0.6 = 0.4 in each channel.
    EXPECT_TRUE(near(at(-500, 800), {0.4f, 0.4f, 0.4f, 1})) << "the white field dimmed by 60 %";
    EXPECT_TRUE(near(at(-300, 0), {40 / 255.0f, 52 / 255.0f, 80 / 255.0f, 1})) << "the panel";
    // Sound on: the green icon; vibration off: the grey one (away from the glyphs).
    EXPECT_TRUE(near(at(-180 - 60, 230 - 40), {60 / 255.0f, 190 / 255.0f, 100 / 255.0f, 1}));
    // The two icons sit at x = -180 and x = 180. Both are sampled 60 units left of and 40 below
    // their centre.
    EXPECT_TRUE(near(at(180 - 60, 230 - 40), {150 / 255.0f, 150 / 255.0f, 160 / 255.0f, 1}));
    // The restart button's orange, left of its label.
    EXPECT_TRUE(near(at(-200, -80), {250 / 255.0f, 170 / 255.0f, 40 / 255.0f, 1}));
}

}  // namespace
