// The result screen from its prefab on the real engine: the payment at the
// show (once per shown result), the fill bar and the stars at thirds, the
// star and three-star sounds, the report after every result, the
// interstitial on every second next press through the desktop device
// side, retry and the interstitial step counter, one level advance per
// result whatever is pressed or answered, and a screenshot of a win and a
// loss.

#include "game/screens/UIResult.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EndScreenTest.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "framework/core/resources/EAudioType.h"
#include "game/sdk/GameSdkFacade.h"
#include "tests/support/Offscreen.h"

namespace game::test {
namespace {

using Torvik::Bramble::Platform::adCallbackType;

constexpr const char* kInterstitial = "1";

// Every test goes through the controller: EndAttempt starts the level, writes the outcome into the
// controller's fields and calls ShowResult, which reaches UIResult::Show through the showResult
// hook. The screen is looked up anew at each use and keeps its state from one show to the next,
// which several tests rely on.
class UIResultTest : public EndScreenTest {
protected:
    void SetUp() override {
        EndScreenTest::SetUp();
        info->recycleRatioAry = {0.5f, 0.7f, 0.9f};
        // With these values the payment is a running sum plus the level's 50: one star pays 10 +
        // 50 = 60, two pay 80, three pay 110. The sums all differ, so a wrong star count shows up
        // in the amount paid.
        info->starRewardAry = {10, 20, 30};
        info->levelReward = 50;
        controller->showResult = [] { UIResult::Show(); };
    }

    // One attempt of the fixture's level ends with `recovered` of `area`
    // and `stars` earned; the controller shows its result.
    void EndAttempt(double recovered, int stars, double area = 1.0) {
        MakeCurrent();
        controller->InitLevel(*level);
        // The outcome is written after InitLevel, so it replaces whatever starting the level
        // leaves in these fields. The star count is given directly and need not fit the ratios set
        // in SetUp; one case has a full bar with a single star.
        controller->allArea = area;
        controller->accumulativeArea = recovered;
        controller->getStarNum = stars;
        controller->ShowResult();
    }

    // The lookup also works after the screen has closed: the interstitial test reads
    // nextPressCount from it when the last press has already hidden it. A missing screen gives
    // null, which the press helpers would dereference.
    UIResult* Screen() { return dynamic_cast<UIResult*>(Corvane::UIBasicsMa::GetUI(UIResult::kUIName)); }
    // Runs the win's animation (the longer one) to its end.
    void Animate() { Seconds(UIResult::kWinDuration + 0.1f); }
    // Invokes the click event directly, so neither the button's position nor its active state
    // matters. A press that has no effect was therefore refused by the screen's own logic, and a
    // hidden button can still be pressed.
    void PressNext() { Screen()->mBtnPlay->onClick.Invoke(); }
    void PressRetry() { Screen()->mBtnRepeat->onClick.Invoke(); }
    // Which of mStar1, mStar2, mStar3 are lit, as "1.3" style text.
    std::string Lit() {
        std::string lit;
        // The text follows the member order, not the order of lighting. The second star to light
        // is mStar3, so two lit stars read "1.1" and the middle place fills last.
        for (const auto* star : {&Screen()->mStar1, &Screen()->mStar2, &Screen()->mStar3})
            lit += (*star)->gameObject()->activeSelf() ? '1' : '.';
        return lit;
    }
    static float Diamond() { return PlayerData::I().Diamond(); }
};

TEST_F(UIResultTest, TheBarFillsToTheRatioAndTheStarsLightAtThirdsOfIt) {
    struct Case {
        const char* what;
        double recovered;
        double area;
        int stars;
        std::string text;
        float fill;
        std::string lit;  // mStar1, mStar2, mStar3
        int threeStarSound;
    };
    // Stars light as the bar passes one third, two thirds and the full length, up to the number
    // earned. With 3 earned and a bar of 0.949, the first two marks are passed and the third is
    // not, which gives "1.1". The percentage is cut, not rounded: 94.9 shows as 94. From 0.95 on,
    // the bar and text jump to full. The three-star sound follows the stars earned, not the stars
    // lit.
    const Case cases[] = {
        {"0.95 fills the bar", 0.95, 1.0, 3, "100%", 1.0f, "111", 1},
        {"0.949 stops at 94 %; the full bar's star stays dark, the sound plays", 0.949, 1.0, 3, "94%", 0.949f,
         "1.1", 1},
        {"two stars at 0.6 light one", 0.6, 1.0, 2, "60%", 0.6f, "1..", 0},
        {"the second star to light is mStar3", 0.7, 1.0, 2, "70%", 0.7f, "1.1", 0},
        {"a full bar lights only the stars earned", 1.0, 1.0, 1, "100%", 1.0f, "1..", 0},
        {"a loss lights none", 0.4, 1.0, 0, "40%", 0.4f, "...", 0},
        {"no area is a full bar", 0.0, 0.0, 0, "100%", 1.0f, "...", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound checks below expect absolute counts, such as one "resultStar1" in case after
        // case. Without this stop, the sounds of the previous case would be counted too.
        Corvane::AudioMa::StopAudio(Corvane::EAudioType::All);
        EndAttempt(c.recovered, c.stars, c.area);
        // The cases follow one another without closing the screen, so this also checks that a new
        // show puts out the stars and resets the text left by the case before.
        EXPECT_EQ(Lit(), "...") << "nothing lit before the animation";
        EXPECT_EQ(Screen()->mFillText->text, UIResult::kInitialFillText);
        Animate();
        EXPECT_EQ(Screen()->mFillText->text, c.text);
        EXPECT_FLOAT_EQ(Screen()->mFillCenter->fillAmount, c.fill);
        EXPECT_EQ(Lit(), c.lit);
        // The sounds are numbered by lighting order, not by star member. For "1.1" the count is 2,
        // so sounds 1 and 2 are expected and sound 3 is not, although the star lit second is
        // mStar3.
        const int lit = static_cast<int>(std::count(c.lit.begin(), c.lit.end(), '1'));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(Played("resultStar" + std::to_string(n)), n <= lit ? 1 : 0) << "star sound " << n;
        EXPECT_EQ(Played("threeStars"), c.threeStarSound);
    }
}

TEST_F(UIResultTest, AWinPaysAtTheShowAndALossPaysNothing) {
    struct Case {
        int stars;
        float paid;
        float animation;
        const char* face;
        bool next;
    };
    // Zero stars is the loss: nothing is paid, not even the level reward, the animation has its
    // own length and retry replaces next. One star is enough for a win.
    const Case cases[] = {
        {0, 0.0f, UIResult::kLossDuration, "weep", false},
        {1, 10 + 50, UIResult::kWinDuration, "laugh", true},
        {2, 10 + 20 + 50, UIResult::kWinDuration, "laugh", true},
        {3, 10 + 20 + 30 + 50, UIResult::kWinDuration, "laugh", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The balance and the pass count grow from case to case, so both are sampled before the
        // show and compared as differences.
        const float before = Diamond();
        const int passes = GameSdkFacade::Instance().todayPassCount;
        EndAttempt(0.3 * c.stars, c.stars);
        EXPECT_FLOAT_EQ(Diamond() - before, c.paid) << "paid before the animation ends";
        UIResult* screen = Screen();
        // The sprite is compared with the screen's own two faces; the name in the table is used
        // for the failure message alone.
        EXPECT_EQ(screen->mScoreEmotion->sprite, c.next ? screen->laughEmotion : screen->weepEmotion)
            << c.face;
        EXPECT_EQ(screen->mBtnPlay->gameObject()->activeSelf(), c.next);
        EXPECT_EQ(screen->mBtnRepeat->gameObject()->activeSelf(), !c.next);
        // The two waits bracket the end of the animation: 0.04 s before it the screen must still
        // refuse presses, and 0.02 s after it must accept them. A duration that is too short or
        // too long fails one of the two checks.
        Seconds(c.animation - 0.04f);
        EXPECT_FALSE(screen->isReady);
        Seconds(0.06f);
        EXPECT_TRUE(screen->isReady);
        EXPECT_EQ(GameSdkFacade::Instance().todayPassCount, passes + 1) << "every result is reported";
        EXPECT_FLOAT_EQ(Diamond() - before, c.paid);
    }
}

TEST_F(UIResultTest, OneResultIsPaidOnceAndEveryAttemptPaysItsOwn) {
    EndAttempt(1.0, 3);
    // An absolute amount, so the balance has to start at zero: 10 + 20 + 30 + 50 = 110.
    EXPECT_FLOAT_EQ(Diamond(), 110);
    // Both calls come without a new InitLevel, so they belong to the attempt that was already
    // paid. EndAttempt below starts the level again, and that is what makes the next payment of 10
    // + 50 due.
    controller->ShowResult();
    controller->CheckResult();
    Animate();
    EXPECT_FLOAT_EQ(Diamond(), 110) << "one result, one payment";

    EndAttempt(0.6, 1);
    EXPECT_FLOAT_EQ(Diamond(), 110 + 60) << "the next attempt's result pays again";
}

TEST_F(UIResultTest, EverySecondNextPressShowsTheInterstitialAndRetriesDoNotCount) {
    struct Step {
        bool win;
        bool interstitial;  // for a win: the press shows one before the level advances
    };
    // The wins alone move the counter: 1, loss, 2 with an ad, 3, loss, 4 with an ad. If a retry
    // counted, the third step would be press number 3 and show no interstitial.
    const Step steps[] = {{true, false}, {false, false}, {true, true},
                          {true, false}, {false, false}, {true, true}};
    int ads = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // A win advances the stored level, so it is put back to 2 to give each step the same
        // start.
        PlayerData::I().LevelNum(2);
        EndAttempt(s.win ? 0.6 : 0.2, s.win ? 1 : 0);
        Animate();
        const int level = PlayerData::I().LevelNum();
        const int starts = LevelStarts();
        if (!s.win) {
            PressRetry();
            EXPECT_EQ(PlayerData::I().LevelNum(), level);
            EXPECT_EQ(LevelStarts(), starts + 1);
            EXPECT_EQ(AdsPlayed(kInterstitial), ads);
            continue;
        }
        // The script has to be in place before the press that plays the ad. Its answers arrive in
        // later frames, which lets the checks between the press and Frames(2) see the level still
        // waiting.
        if (s.interstitial) device().ScriptAd({adCallbackType::loadShow, adCallbackType::close});
        PressNext();
        if (s.interstitial) {
            // The macro evaluates its argument once, so the expected total rises by one here. The
            // check after the frames then proves that the answers brought no further ad.
            EXPECT_EQ(AdsPlayed(kInterstitial), ++ads);
            EXPECT_EQ(LevelStarts(), starts) << "the level waits for the ad";
            EXPECT_TRUE(UIResult::IsOpen());
            Frames(2);
        }
        EXPECT_FALSE(UIResult::IsOpen());
        EXPECT_EQ(AdsPlayed(kInterstitial), ads);
        EXPECT_EQ(LevelStarts(), starts + 1);
        EXPECT_EQ(PlayerData::I().LevelNum(), level + 1);
    }
    // Four wins and two retries leave 4, so the counter outlives the closing and showing of the
    // screen.
    EXPECT_EQ(Screen()->nextPressCount, 4);
}

TEST_F(UIResultTest, AFailedInterstitialStillAdvancesTheLevel) {
    EndAttempt(0.6, 1);
    Animate();
    // Presets the counter so that the coming press is the second one and plays the ad, without
    // running a whole win first.
    Screen()->nextPressCount = 1;
    device().ScriptAd({adCallbackType::loadFail});
    PressNext();
    Frames(2);
    // The level was 2, so a failed load moves on exactly as a closed ad does: one level further
    // and one start.
    EXPECT_EQ(PlayerData::I().LevelNum(), 3);
    EXPECT_EQ(LevelStarts(), 1);
}

TEST_F(UIResultTest, RetryReplaysTheLevelAndStepsTheInterstitialCounter) {
    controller->intersStep = 0;
    controller->nextInters = 2;
    // With nextInters at 2 the counter runs 1, then 2, which wraps to 0, then 1 again. The limit
    // itself stays at 2 throughout.
    const int expectedSteps[] = {1, 0, 1};
    for (const int expected : expectedSteps) {
        EndAttempt(0.2, 0);
        PlayerData::I().LevelNum(3);  // retry replays the level of the show, not the stored one
        Animate();
        PressRetry();
        EXPECT_EQ(LevelManager::I().currentLevel, 2);
        EXPECT_EQ(controller->intersStep, expected);
        EXPECT_EQ(controller->nextInters, 2);
        // Undoes the 3 stored above, so that the next attempt is shown for level 2 again.
        PlayerData::I().LevelNum(2);
    }
    EXPECT_EQ(AdsPlayed(kInterstitial), 0) << "retry shows no ad";
}

TEST_F(UIResultTest, PressesDuringTheAnimationAreIgnored) {
    EndAttempt(0.6, 1);
    Seconds(1.0f);
    // One second in, the win animation is still running. The press must leave no trace at all: no
    // closing, no start and no count, since a counted press would shift the turn of the
    // interstitial.
    PressNext();
    EXPECT_TRUE(UIResult::IsOpen());
    EXPECT_EQ(Screen()->nextPressCount, 0);
    EXPECT_EQ(LevelStarts(), 0);
}

TEST_F(UIResultTest, OneShownResultAdvancesTheLevelAtMostOnce) {
    struct Case {
        const char* what;
        int pressesBefore;  // nextPressCount when the result shows
        std::vector<adCallbackType> answers;
        int presses;
        int ads;
    };
    // In the first case press 1 raises the count from 1 to 2 and plays the ad, and press 2 falls
    // while it is pending. In the second, one ad gives two answers and the later one must be
    // ignored. In the third, press 1 advances at once and press 2 reaches the button of a closed
    // screen.
    const Case cases[] = {
        {"a second press while the interstitial is unanswered", 1, {adCallbackType::close}, 2, 1},
        {"both answers of one interstitial", 1, {adCallbackType::loadFail, adCallbackType::close}, 1, 1},
        {"a second press after advancing at once", 0, {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::I().LevelNum(2);
        EndAttempt(0.6, 1);
        Animate();
        Screen()->nextPressCount = c.pressesBefore;
        const int starts = LevelStarts();
        const int ads = AdsPlayed(kInterstitial);
        // A case without answers expects no ad, so nothing is scripted that a later case could
        // pick up.
        if (!c.answers.empty()) device().ScriptAd(c.answers);
        for (int i = 0; i < c.presses; ++i) PressNext();
        Frames(3);
        EXPECT_EQ(LevelStarts(), starts + 1);
        EXPECT_EQ(PlayerData::I().LevelNum(), 3);
        EXPECT_EQ(AdsPlayed(kInterstitial), ads + c.ads);
        EXPECT_EQ(Screen()->nextPressCount, c.pressesBefore + 1) << "the second press is not counted";
    }
}

TEST_F(UIResultTest, TheScreenDrawsItsStarsFaceBarAndButton) {
    auto render = test_support::UseOffscreen(540, 960);
    ASSERT_NE(render, nullptr);
    test_support::AddMainCamera(engine::Color::Black());

    auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    // The expected colours of the prefab's parts. Each sample point below was placed on a flat
    // area of its part, where one pixel is enough to tell it.
    const engine::Color gold = rgb(255, 204, 40), slot = rgb(92, 96, 120), face = rgb(255, 214, 64),
                        fill = rgb(96, 210, 110), barBack = rgb(80, 60, 50), next = rgb(76, 190, 96),
                        retry = rgb(250, 152, 40), panel = rgb(246, 236, 214), ribbon = rgb(232, 64, 72),
                        cloud = rgb(150, 156, 176);
    struct Case {
        const char* name;
        double recovered;
        int stars;
    };
    for (const Case& c : {Case{"win", 1.0, 3}, Case{"loss", 0.2, 0}}) {
        SCOPED_TRACE(c.name);
        EndAttempt(c.recovered, c.stars);
        Animate();
        const auto file =
            test_support::ScreenshotPath(std::string("game_result_") + c.name + ".png", tempDir());
        // The file is written for a person to look at; the checks use the pixels read back from
        // the device below.
        ASSERT_TRUE(render->SaveScreenshot(file.string()));
        auto shot = render->ReadPixels();
        ASSERT_NE(shot, nullptr);
        const bool win = c.stars > 0;
        // y up; the 1080x1920 layout at half size: the panel's centre is (270, 480).
        EXPECT_TRUE(test_support::Near(shot->GetPixel(270, 422), panel));
        for (const auto& [x, y] : {std::pair{150, 475}, std::pair{270, 490}, std::pair{390, 475}})
            EXPECT_TRUE(test_support::Near(shot->GetPixel(x, y), win ? gold : slot)) << "star at " << x;
        EXPECT_TRUE(test_support::Near(shot->GetPixel(270, 655), face));
        EXPECT_TRUE(test_support::Near(shot->GetPixel(110, 395), fill));
        // The points at x = 110 and x = 430 lie near the two ends of the bar. A loss at 0.2 still
        // covers the left one but leaves the background at the right one, while a win fills both.
        EXPECT_TRUE(test_support::Near(shot->GetPixel(430, 395), win ? fill : barBack));
        // The next and retry buttons share one place, so the same pixel tells which of them is
        // active.
        EXPECT_TRUE(test_support::Near(shot->GetPixel(160, 285), win ? next : retry));
        // Compared with win instead of plainly expected, so that each decoration must be present
        // in its own result and absent in the other.
        EXPECT_EQ(test_support::Near(shot->GetPixel(122, 741), ribbon), win) << "the win decoration";
        EXPECT_EQ(test_support::Near(shot->GetPixel(290, 810), cloud), !win) << "the loss decoration";
    }
}

}  // namespace
}  // namespace game::test
