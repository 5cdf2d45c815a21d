// The first level's tutorial overlay from its prefab, in the linked game
// scene with a scripted mouse: it opens once per run at the first start of
// level 1, its button hides it (and a later show brings back the same
// object), neither the scissor button nor the knife acts through it and
// both do once it is dismissed, and a screenshot of the dimmed overlay with
// its hand, path, line and button.

#include "game/screens/UIGuide.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "PanelSceneTest.h"
#include "engine/core/Transform.h"
#include "framework/core/tools/scene/TransformTool.h"
#include "game/flow/PlayerData.h"
#include "game/screens/UIGame.h"
#include "slicing/object/Dezera2R.h"

namespace game::test {
namespace {

class UIGuideTest : public PanelSceneTest {
protected:
    void SetUp() override {
        PanelSceneTest::SetUp();
        LevelManager::I().guideShown = false;
    }
    static UIGuide* Guide() { return dynamic_cast<UIGuide*>(Corvane::UIBasicsMa::GetUI(UIGuide::kName)); }
    static bool GuideOpen() { return Guide() && Guide()->gameObject()->activeSelf(); }
    static engine::GameObject& Button() {
        return *Corvane::TransformTool::RecursionSearch(Guide()->transform(), UIGuide::kButtonName)
                    ->gameObject();
    }
    // Starts level 1 and waits until the controller lets the knife cut.
    void StartLevelOne() {
        PlayerData::I().LevelNum(1);
        LevelManager::I().StartLevel(1);
        Seconds(GameController::kEnableKnifeDelay + 0.1f);
    }
};

TEST_F(UIGuideTest, OpensAtTheFirstStartOfLevelOneOnlyAndItsButtonHidesIt) {
    LevelManager::I().StartLevel(2);
    EXPECT_EQ(Guide(), nullptr) << "not for level 2";

    StartLevelOne();
    UIGuide* guide = Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(GuideOpen());
    Tap(Button());
    EXPECT_FALSE(GuideOpen());
    EXPECT_EQ(Guide(), guide) << "hidden, still held";

    StartLevelOne();
    EXPECT_FALSE(GuideOpen()) << "a restart does not open it again";

    Corvane::UIBasicsMa::ShowUI(UIGuide::kName);
    EXPECT_EQ(Guide(), guide) << "a later show brings back the same object";
    EXPECT_TRUE(GuideOpen());
    Tap(Button());
    EXPECT_FALSE(GuideOpen());
    EXPECT_FALSE(log().Contains("no screen template")) << "the guide has its template";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// In the game the knife waits for the in-game screen's scissor button, which
// the overlay covers until it is dismissed.
TEST_F(UIGuideTest, TheKnifeCutsNothingThroughTheGuideAndCutsOnceItIsDismissed) {
    StartLevelOne();
    ASSERT_TRUE(GuideOpen());
    UIGame* screen = UIGame::Find();
    ASSERT_NE(screen, nullptr);
    engine::GameObject& scissor = *screen->BtnScissor();
    const int shapes = slicing::Dezera2R::GetListCount();
    ASSERT_EQ(shapes, 1) << "level 1 is one crate";

    Tap(scissor);
    EXPECT_TRUE(scissor.activeSelf()) << "the overlay takes the press";
    Tap(Button());
    ASSERT_FALSE(GuideOpen());
    Tap(scissor);
    EXPECT_FALSE(scissor.activeSelf());
    Seconds(UIGame::kScissorDelay + 0.02f);
    ASSERT_TRUE(knife->isOperation);
    Drag({-2.5f, 0.3f}, {2.5f, 0.3f});
    EXPECT_EQ(slicing::Dezera2R::GetListCount(), shapes + 1) << "the crate is cut in two";

    Corvane::UIBasicsMa::ShowUI(UIGuide::kName);
    Drag({-2.5f, -0.3f}, {2.5f, -0.3f});
    EXPECT_EQ(slicing::Dezera2R::GetListCount(), shapes + 1) << "the knife's UI guard sees the overlay";
    Tap(Button());
    Seconds(MouseSlice::kGuardTime + 0.02f);
    Drag({-2.5f, -0.3f}, {2.5f, -0.3f});
    EXPECT_GT(slicing::Dezera2R::GetListCount(), shapes + 1) << "and lets go once it is hidden";
}

TEST_F(UIGuideTest, TheOverlayDimsTheLevelAndDrawsItsHandPathLineAndButton) {
    StartRendering();
    StartLevelOne();
    ASSERT_TRUE(GuideOpen());
    Frames(1);
    auto first = Shot("game_guide");
    ASSERT_NE(first, nullptr);
    const engine::Color skin = Rgb(255, 216, 176), white = Rgb(255, 255, 255);
    // y up; the 1080x1920 layout at half size, its centre at (270, 480).
    EXPECT_TRUE(Near(first->GetPixel(20, 940), Dimmed(Background(), 0.55f))) << "the veil";
    EXPECT_TRUE(Near(first->GetPixel(100, 615), Rgb(28, 36, 72))) << "the line's box";
    EXPECT_GT(CountNear(*first, white, 60, 605, 480, 705), 150) << "the line";
    EXPECT_TRUE(Near(first->GetPixel(95, 480), white)) << "the path's first dash";
    EXPECT_TRUE(Near(first->GetPixel(430, 480), white)) << "the path's arrowhead";
    EXPECT_TRUE(Near(first->GetPixel(180, 330), Rgb(60, 200, 120))) << "the button";
    EXPECT_GT(CountNear(*first, white, 150, 285, 390, 345), 40) << "the button's label";

    // The hand runs along the path: over a loop of its clip it covers most of it.
    auto handX = [&](const engine::Texture& shot) {
        double sum = 0;
        int n = 0;
        for (int y = 360; y < 475; ++y)
            for (int x = 40; x < 500; ++x)
                if (Near(shot.GetPixel(x, y), skin)) sum += x, ++n;
        EXPECT_GT(n, 1000) << "the hand";
        return n ? sum / n : 0.0;
    };
    double left = handX(*first), right = left;
    for (int i = 1; i < 4; ++i) {
        Seconds(0.4f);
        const double x = handX(*Shot("game_guide_" + std::to_string(i)));
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_GT(right - left, 250);
}

}  // namespace
}  // namespace game::test
