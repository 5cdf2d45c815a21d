// The revive screen from its prefab on the real engine: the countdown's
// steps in 32-bit arithmetic, the revive through a rewarded video of the
// desktop device side (cuts added once per offer, the knife back after
// 0.3 s, the in-game counter refreshed), a failed video that leaves the
// offer standing, the skip's restart once per press, and a screenshot.

#include "game/screens/UIResurgence.h"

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
#include "game/screens/ScreenSwitch.h"
#include "game/screens/UIGame.h"
#include "tests/support/Offscreen.h"

namespace game::test {
namespace {

using Torvik::Bramble::Platform::adCallbackType;
using Answers = std::vector<adCallbackType>;

constexpr const char* kReward = "0";
constexpr const char* kInterstitial = "1";

// The offer is shown over the in-game screen, because a revive writes the new cut count into that
// screen's counter. SetUp leaves the offer open with its countdown at the start; tests that need a
// fresh one call UIResurgence::Show again.
class UIResurgenceTest : public EndScreenTest {
protected:
    void SetUp() override {
        EndScreenTest::SetUp();
        info->cutNum = 0;
        controller->isResurgence = true;
        // UIGame has to be open before the offer, as Counter reads its text through UIGame::Find.
        // A failed assertion here also keeps the test body from running on a missing screen.
        ASSERT_TRUE(ScreenSwitch::Show(UIGame::kName));
        ASSERT_NE(UIGame::Find(), nullptr);
        ASSERT_NE(UIGame::Find()->CutNum(), nullptr);
        ASSERT_TRUE(UIResurgence::Show());
    }

    UIResurgence* Screen() {
        return dynamic_cast<UIResurgence*>(Corvane::UIBasicsMa::GetUI(UIResurgence::kUIName));
    }
    // Calls the click event itself, so a second press gets through even if the first one has
    // hidden the button or the screen.
    void PressRevive() { Screen()->mBtnResurgence->onClick.Invoke(); }
    void PressSkip() { Screen()->mBtnNext->onClick.Invoke(); }
    // The device side's answers arrive.
    void Answer() { Frames(2); }

    // The in-game screen's cut counter, and a mark that no refresh overwrites.
    static constexpr const char* kNotShown = "-";
    // Returns the text itself, not a copy, so a test can put the mark in and later see whether a
    // refresh replaced it. A count is written in digits and cannot equal "-".
    static std::string& Counter() { return UIGame::Find()->CutNum()->text; }
};

TEST_F(UIResurgenceTest, TheCountdownStepsInTenthsAndTheRingRefillsEachSecond) {
    struct Row {
        int step;
        const char* number;
        float ring;
        bool counting;
    };
    // Each step takes a tenth off the ring. At step 10 the ring is empty and still shows 5; step
    // 11 lowers the number to 4, refills the ring and takes its first tenth, hence 0.9 and not
    // 1.0. Step 51 finds nothing left, shows 0 and stops the counting, and later steps change
    // nothing.
    const Row rows[] = {
        {0, "5", 1.0f, true},   {1, "5", 0.9f, true},  {10, "5", 0.0f, true}, {11, "4", 0.9f, true},
        {20, "4", 0.0f, true},  {21, "3", 0.9f, true}, {30, "3", 0.0f, true}, {31, "2", 0.9f, true},
        {40, "2", 0.0f, true},  {41, "1", 0.9f, true}, {50, "1", 0.0f, true}, {51, "0", 0.0f, false},
        {60, "0", 0.0f, false},
    };
    EXPECT_EQ(Played("revive"), 1);
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        // The rows hold steps since the show, so just the difference is run: from row 1 to row 10
        // that is 9 frames.
        Frames(r.step - step, UIResurgence::kStep);  // one step per frame of 0.1 s
        step = r.step;
        EXPECT_EQ(Screen()->txt->text, r.number);
        EXPECT_NEAR(Screen()->image->fillAmount, r.ring, 1e-5f);
        EXPECT_EQ(Screen()->isCounting, r.counting);
    }
    EXPECT_TRUE(UIResurgence::IsOpen()) << "the end of the countdown changes nothing else";

    // Showing the offer again after its countdown has run out starts it from the beginning.
    UIResurgence::Show();
    EXPECT_EQ(Screen()->txt->text, "5");
    EXPECT_FLOAT_EQ(Screen()->image->fillAmount, 1.0f);
    EXPECT_TRUE(Screen()->isCounting);
    // Frames of 0.07 s: a step at the second frame, the surplus dropped, so
    // the third frame makes no second step.
    Frames(3, 0.07f);
    // Two frames make 0.14 s and one step. If the spare 0.04 s were kept, the third frame would
    // reach 0.11 s and the ring would stand at 0.8.
    EXPECT_NEAR(Screen()->image->fillAmount, 0.9f, 1e-5f);
}

TEST_F(UIResurgenceTest, AReviveAddsTheExtraCutsHidesTheOfferAndFreesTheKnifeLater) {
    struct Case {
        const char* what;
        int cutNum;
        int addCutNum;
        bool afterCountdown;
    };
    const Case cases[] = {
        {"the usual revive", 0, 5, false},
        {"cuts left and a different setting", 2, 3, false},
        {"after the countdown has ended", 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info->cutNum = c.cutNum;
        controller->isResurgence = true;
        // Switched off by hand, so that the check at the end can only pass if the revive switches
        // it on.
        knife->isOperation = false;
        Counter() = kNotShown;
        // The number of extra cuts comes from this replaceable function. It is set before the
        // show, so the value is in place whenever the screen asks for it.
        UIResurgence::addCutNum = [&c] { return c.addCutNum; };
        UIResurgence::Show();
        // Waits until the counting has stopped; the revive button must still work then.
        if (c.afterCountdown) Seconds(UIResurgence::kCountdown + 1.0f);
        const int videos = AdsPlayed(kReward);
        device().ScriptAd({adCallbackType::loadShow, adCallbackType::rewardFinish, adCallbackType::close});
        PressRevive();
        EXPECT_EQ(AdsPlayed(kReward), videos + 1);
        EXPECT_EQ(device().playedAds().back().adPlacement, UIResurgence::kAdPlacement);
        Answer();
        // The cuts are added to those left, not put in their place: 2 left and 3 extra make 5.
        EXPECT_EQ(info->cutNum, c.cutNum + c.addCutNum);
        EXPECT_EQ(Counter(), std::to_string(c.cutNum + c.addCutNum));
        EXPECT_FALSE(controller->isResurgence);
        EXPECT_FALSE(UIResurgence::IsOpen());
        // The two waits bracket the knife's delay: still off 0.04 s before it ends, on 0.02 s
        // after. The offer is already closed by then, so the delayed switch has to survive the
        // hiding of its screen.
        Seconds(UIResurgence::kKnifeDelay - 0.04f);
        EXPECT_FALSE(knife->isOperation);
        Seconds(0.06f);
        EXPECT_TRUE(knife->isOperation);
    }
}

TEST_F(UIResurgenceTest, OneOfferAddsItsCutsOnceAndAFailedVideoLeavesItStanding) {
    struct Case {
        const char* what;
        std::vector<Answers> presses;
        bool answerEachPress;  // answered before the next press; else both are pending
        int cuts;
        bool open;
    };
    // In the first case both videos are pending and both end with close, yet the cuts are 5 and
    // not 10. In the second the failure uses nothing up, so the next press can still earn the
    // cuts. A lone close is enough for a revive here.
    const Case cases[] = {
        {"a second press while the first video is unanswered",
         {{adCallbackType::close}, {adCallbackType::close}},
         false,
         5,
         false},
        {"a failed video, then a second press",
         {{adCallbackType::loadFail}, {adCallbackType::close}},
         true,
         5,
         false},
        {"a failed video only", {{adCallbackType::loadFail}}, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info->cutNum = 0;
        Counter() = kNotShown;
        UIResurgence::Show();
        for (const Answers& answers : c.presses) {
            device().ScriptAd(answers);
            PressRevive();
            if (c.answerEachPress) Answer();
        }
        // Long enough for the knife's delay, and it also delivers the answers still pending in the
        // first case.
        Seconds(UIResurgence::kKnifeDelay + 0.1f);
        EXPECT_EQ(info->cutNum, c.cuts);
        EXPECT_EQ(Counter(), c.cuts > 0 ? std::to_string(c.cuts) : std::string(kNotShown));
        EXPECT_EQ(UIResurgence::IsOpen(), c.open);
        // The last case begins with the knife off, from the line below, so a failed video must
        // give the knife back too, although the offer stays open.
        EXPECT_TRUE(knife->isOperation);
        knife->isOperation = false;
    }
}

TEST_F(UIResurgenceTest, ASkipRestartsTheLevelOnceWhicheverAnswersCome) {
    // An ad closed, an ad that failed, and a failure followed by a close. The last would restart
    // the level twice if each answer counted.
    const Answers cases[] = {
        {adCallbackType::loadShow, adCallbackType::close},
        {adCallbackType::loadFail},
        {adCallbackType::loadFail, adCallbackType::close},
    };
    for (const Answers& answers : cases) {
        SCOPED_TRACE(answers.size());
        UIResurgence::Show();
        // Cleared after the show, so that finding the knife on at the end proves that the skip did
        // it.
        knife->isOperation = false;
        const int starts = LevelStarts();
        const int ads = AdsPlayed(kInterstitial);
        device().ScriptAd(answers);
        PressSkip();
        EXPECT_EQ(AdsPlayed(kInterstitial), ads + 1);
        EXPECT_EQ(device().playedAds().back().adPlacement, UIResurgence::kAdPlacement);
        EXPECT_TRUE(UIResurgence::IsOpen()) << "the restart waits for the ad";
        Frames(3);
        EXPECT_EQ(LevelStarts(), starts + 1);
        EXPECT_EQ(LevelManager::I().currentLevel, PlayerData::I().LevelNum());
        EXPECT_FALSE(UIResurgence::IsOpen());
        EXPECT_TRUE(knife->isOperation);
    }
    EXPECT_EQ(info->cutNum, 0) << "a skip adds no cuts";
}

TEST_F(UIResurgenceTest, TheScreenDrawsItsRingNumberAndButtons) {
    auto render = test_support::UseOffscreen(540, 960);
    ASSERT_NE(render, nullptr);
    test_support::AddMainCamera(engine::Color::Black());
    Frames(3, UIResurgence::kStep);  // the ring at 0.7

    ASSERT_TRUE(
        render->SaveScreenshot(test_support::ScreenshotPath("game_resurgence.png", tempDir()).string()));
    auto shot = render->ReadPixels();
    ASSERT_NE(shot, nullptr);
    auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    // y up; the 1080x1920 layout at half size: the ring's centre is (270, 525), its band 87 px out.
    EXPECT_TRUE(test_support::Near(shot->GetPixel(120, 580), rgb(246, 236, 214))) << "the panel";
    // The point is 87 px right of the centre, a quarter of the way round clockwise, and the next
    // one is straight below, at half. Both are within the 0.7 still filled. The point up and to
    // the left lies at 0.875, in the part already emptied.
    EXPECT_TRUE(test_support::Near(shot->GetPixel(357, 525), rgb(255, 196, 48)))
        << "the ring, filled from the top clockwise";
    EXPECT_TRUE(test_support::Near(shot->GetPixel(270, 438), rgb(255, 196, 48)));
    EXPECT_TRUE(test_support::Near(shot->GetPixel(208, 587), rgb(60, 64, 84))) << "the emptied tenths";
    EXPECT_TRUE(test_support::Near(shot->GetPixel(160, 330), rgb(76, 190, 96))) << "the revive button";
    EXPECT_TRUE(test_support::Near(shot->GetPixel(185, 250), rgb(150, 150, 164))) << "the skip button";
    // Counts the pixels in the number's colour within an 80 by 80 box around the centre. A total
    // does not depend on where the strokes of the digit run.
    int digit = 0;
    for (int y = 485; y < 565; ++y)
        for (int x = 230; x < 310; ++x) digit += test_support::Near(shot->GetPixel(x, y), rgb(115, 77, 51));
    EXPECT_GT(digit, 200) << "the number";
}

}  // namespace
}  // namespace game::test
