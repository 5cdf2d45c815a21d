// The promotion panel from its prefab, opened by the level controller
// through the game scene's links, with a scripted mouse: it follows a
// result on levels 1, 4, 7 outside audit mode, covers the result screen
// until closed and then lets the result's buttons through, close hides the
// same object a later show brings back, close takes a click of any length,
// go opens the promoted page once, and a screenshot over the result.

#include "game/screens/UIADPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelSceneTest.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "game/screens/ScreenSwitch.h"
#include "game/screens/UIResult.h"

namespace game::test {
namespace {

class UIADPanelTest : public PanelSceneTest {
protected:
    void SetUp() override {
        PanelSceneTest::SetUp();
        engine::Application::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // A won attempt of the fixture's level ends on level `levelNum`.
    void EndAttempt(int levelNum) {
        PlayerData::I().LevelNum(levelNum);
        MakeCurrent();
        controller->InitLevel(*level);
        controller->allArea = 1.0;
        controller->accumulativeArea = 0.6;
        controller->getStarNum = 1;
        controller->ShowResult();
    }
    static UIADPanel* Panel() {
        return dynamic_cast<UIADPanel*>(Corvane::UIBasicsMa::GetUI(UIADPanel::kName));
    }
    static bool PanelOpen() { return ScreenSwitch::IsOpen(UIADPanel::kName); }
    static UIResult* Result() {
        return dynamic_cast<UIResult*>(Corvane::UIBasicsMa::GetUI(UIResult::kUIName));
    }

    std::vector<std::string> opened;
};

TEST_F(UIADPanelTest, FollowsAResultOnLevelsOneFourAndSevenOutsideAuditMode) {
    struct Case {
        int levelNum;
        bool audit;
        bool panel;
    };
    const Case cases[] = {{1, false, true},  {2, false, false}, {3, false, false}, {4, false, true},
                          {6, false, false}, {7, false, true},  {1, true, false},  {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelNum << (c.audit ? " in audit mode" : ""));
        if (UIADPanel* panel = Panel()) panel->gameObject()->SetActive(false);
        Login(c.audit);
        EndAttempt(c.levelNum);
        EXPECT_TRUE(UIResult::IsOpen());
        EXPECT_EQ(PanelOpen(), c.panel);
    }
    EXPECT_FALSE(log().Contains("UIADPanel cannot be shown"));
}

TEST_F(UIADPanelTest, CoversTheResultUntilClosedAndThenLetsItsButtonsThrough) {
    EndAttempt(1);
    Seconds(UIResult::kWinDuration + 0.1f);
    ASSERT_TRUE(PanelOpen());
    UIADPanel* panel = Panel();
    const int starts = levelStarts;
    engine::GameObject& next = *Result()->mBtnPlay->gameObject();

    Tap(next);
    EXPECT_EQ(levelStarts, starts) << "the panel takes the press";
    EXPECT_EQ(PlayerData::I().LevelNum(), 1);
    EXPECT_EQ(opened.size(), 1u) << "its go button lies over the result's next";

    Tap(*panel->closeBtn->gameObject());
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Panel(), panel) << "hidden, still held";
    EXPECT_TRUE(UIResult::IsOpen());
    Tap(next);
    EXPECT_EQ(levelStarts, starts + 1) << "the result's next button";
    EXPECT_EQ(PlayerData::I().LevelNum(), 2);

    EndAttempt(4);
    EXPECT_EQ(Panel(), panel) << "a later show brings back the same object";
    EXPECT_TRUE(PanelOpen());
    Tap(*panel->closeBtn->gameObject());
    EXPECT_FALSE(PanelOpen());
}

TEST_F(UIADPanelTest, CloseAnswersAClickOfAnyLength) {
    // Frames between the press and the release, of 0.02 s: none is a click
    // shorter than a frame (a slow frame), 7 and 15 are 0.15 s and 0.3 s.
    for (int held : {0, 1, 7, 15}) {
        SCOPED_TRACE(testing::Message() << "held " << held << " frames");
        EndAttempt(1);
        Seconds(UIResult::kWinDuration + 0.1f);
        ASSERT_TRUE(PanelOpen());
        engine::InputSystem::InjectMousePosition(ScreenOf(*Panel()->closeBtn->gameObject()));
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, true);
        if (held > 0) Frames(held);
        engine::InputSystem::InjectMouseButton(0, false);
        Frames(2);
        EXPECT_FALSE(PanelOpen());
    }
}

TEST_F(UIADPanelTest, GoOpensThePromotedPageOnce) {
    EndAttempt(1);
    ASSERT_TRUE(PanelOpen());
    Tap(*Panel()->goBtn->gameObject());
    EXPECT_EQ(opened, std::vector<std::string>{UIADPanel::kPromotionUrl});
    EXPECT_TRUE(PanelOpen()) << "go leaves the panel up";
}

TEST_F(UIADPanelTest, DrawsItsPictureAndButtonsAboveTheResult) {
    StartRendering();
    EndAttempt(1);
    Seconds(UIResult::kWinDuration + 0.1f);
    auto shot = Shot("game_ad_panel");
    ASSERT_NE(shot, nullptr);
    const engine::Color resultPanel = Rgb(246, 236, 214), panel = Rgb(52, 64, 120);
    // y up; the 1080x1920 layout at half size, its centre at (270, 480).
    EXPECT_TRUE(Near(shot->GetPixel(270, 428), panel)) << "over the result's panel";
    EXPECT_TRUE(Near(shot->GetPixel(80, 300), panel));
    EXPECT_TRUE(Near(shot->GetPixel(190, 525), Rgb(255, 190, 90))) << "the picture's fruit";
    EXPECT_TRUE(Near(shot->GetPixel(93, 443), Rgb(168, 218, 255))) << "the picture's sky";
    EXPECT_TRUE(Near(shot->GetPixel(160, 300), Rgb(60, 200, 120))) << "go";
    EXPECT_TRUE(Near(shot->GetPixel(500, 745), Rgb(236, 72, 80))) << "close";
    EXPECT_GT(CountNear(*shot, Rgb(255, 255, 255), 80, 340, 460, 420), 150) << "the line under the picture";

    Tap(*Panel()->closeBtn->gameObject());
    EXPECT_TRUE(Near(Shot("game_ad_panel_closed")->GetPixel(270, 428), resultPanel)) << "the result again";
}

}  // namespace
}  // namespace game::test
