/*
 * Drives the reward views frame by frame and checks what a player would see: text, alpha,
 * position, colour and whether a view is open. The tests call a view's static entry, ask the view
 * manager for a scene or build a small object by hand, then step time and read the components'
 * fields. Entrance tests first store login data in FrameConst, because an entrance decides from it
 * whether to show itself.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ViewTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "reward/core/views/RvAdLoadView.h"
#include "reward/core/views/RvEntrance.h"
#include "reward/core/views/RvNoThanksFade.h"
#include "reward/core/views/RvToastView.h"
#include "reward/core/views/RvViewAdjust.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

// Adding 0.5 before the cast rounds to the nearest frame, so a quotient just below a whole number
// loses none: Run(1.1f) steps 55 frames and Run(0.3f) 15.
class RvViewsTest : public ViewTest {
protected:
    // Steps `seconds` in frames of 0.02 s.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

// The second text arrives 1 s into a toast that stays for 2 s. It replaces the words but keeps the
// clock: at 2.1 s the toast is already fading, and by 2.4 s it has ended. A restarted animation
// would still be running then.
TEST_F(RvViewsTest, TheToastRisesStaysAndFadesWithoutRestarting) {
    RvToastView::Show("first", false, 2);
    RvToastView* toast = RvToastView::Instance();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->toast && toast->canvasGroup && toast->contentText);
    const float rest = toast->yPos;
    EXPECT_FLOAT_EQ(toast->canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(toast->toast->localPosition().y, rest - RvToastView::kRise);
    Run(1);
    EXPECT_FLOAT_EQ(toast->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(toast->toast->localPosition().y, rest);

    RvToastView::Show("second", false, 2);
    EXPECT_EQ(toast->contentText->text, "second");
    Run(1.1f);
    EXPECT_LT(toast->canvasGroup->alpha, 1);  // fading 2 s after the first
    EXPECT_TRUE(toast->running);
    Run(0.3f);
    EXPECT_FALSE(toast->running);
    EXPECT_FLOAT_EQ(toast->canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(toast->toast->localPosition().y, rest + RvToastView::kRise);
}

TEST_F(RvViewsTest, EachTextRebuildsTheLayoutOfItsParent) {
    RvToastView::Show("first", false, 2);
    RvToastView* toast = RvToastView::Instance();
    ASSERT_NE(toast, nullptr);
    auto* layout =
        toast->contentText->transform()->parent()->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    // The new text: spacing 0 for one frame, then 1, also inside a running animation.
    for (const char* text : {"second", "third"}) {
        // Two frames let the spacing settle at 1 again, so the 0 read after Show comes from this
        // call. The second turn falls about 0.1 s into the 2 s toast and so covers the running
        // case.
        Frames(2);
        RvToastView::Show(text, false, 2);
        EXPECT_FLOAT_EQ(layout->spacing, 0) << text;
        Frames(2);
        EXPECT_FLOAT_EQ(layout->spacing, 1) << text;
    }
}

TEST_F(RvViewsTest, FixedMessagesAreLocalized) {
    RvToastView::ShowNetworkError();
    ASSERT_NE(RvToastView::Instance(), nullptr);
    // The expected text comes from the same language table, so the test holds in whatever language
    // is set. The check for an empty text keeps a missing entry from matching an empty toast.
    const std::string expected =
        Halvard::CountryLanguageManager::Ins().GetTextByKey(RvToastView::kNetworkErrorKey);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(RvToastView::Instance()->contentText->text, expected);
}

TEST_F(RvViewsTest, AFlippedToastMovesAroundTheNegativeHeight) {
    RvToastView::Show("x", false, 0.5f);
    RvToastView* toast = RvToastView::Instance();
    ASSERT_NE(toast, nullptr);
    // The 0.5 s toast has to end first, because a Show during a running animation changes only the
    // text and would not pick up the new yPos or the flip.
    Run(1);
    toast->yPos = 400;
    RvToastView::Show("flipped", true, 2);
    // Flipping negates the rest height but not the rise: 400 becomes -400, and the toast still
    // enters from 30 below it.
    EXPECT_FLOAT_EQ(toast->toast->localPosition().y, -430);
    Run(1);
    EXPECT_FLOAT_EQ(toast->toast->localPosition().y, -400);
}

TEST_F(RvViewsTest, TheAdLoadTextCyclesItsDots) {
    ui().ShowView(SceneType::AdLoad);
    auto* view = ui().GetView(SceneType::AdLoad)->GetComponent<RvAdLoadView>();
    ASSERT_TRUE(view && view->text);
    EXPECT_EQ(view->text->text, RvAdLoadView::kBaseText);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Each half second moves the dots one step, and the fourth step returns to the bare text.
        Run(0.5f);
        seen.push_back(view->text->text.substr(std::string(RvAdLoadView::kBaseText).size()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", ""}));
}

TEST_F(RvViewsTest, TheNoThanksButtonFadesInAfterItsDelay) {
    auto* button = engine::GameObject::Create("NoThanks");
    auto* image = button->AddComponent<engine::Image>();
    button->AddComponent<RvNoThanksFade>()->noThankDelayTime = 1;
    Frames(1);
    EXPECT_EQ(image->color, RvNoThanksFade::kStartColor);
    // With the frame above this makes 46 frames, or 0.92 s, still inside the delay of 1 s. The
    // next 35 frames reach 1.62 s, by which time the fade has to be complete.
    Run(0.9f);
    EXPECT_EQ(image->color, RvNoThanksFade::kStartColor);
    Run(0.7f);
    EXPECT_EQ(image->color, RvNoThanksFade::kEndColor);

    // Without any image it does nothing.
    engine::GameObject::Create("Bare")->AddComponent<RvNoThanksFade>();
    Frames(1);
}

TEST_F(RvViewsTest, AnEntranceShowsOnlyWhileItsSceneIsOpen) {
    auto* go = engine::GameObject::Create("SlotEntrance");
    go->AddComponent<engine::Button>();
    auto* entrance = go->AddComponent<RvEntrance>();
    entrance->sceneType = SceneType::Slot;
    Frames(1);
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
    LoginInfo info;
    info.configDto.gameScenesMap.Slot = 1;
    FrameConst::loginInfo(info);
    // The entrance switched its own object off on the first frame, so the refresh is called by
    // hand and has to work on an inactive object.
    entrance->FlushUI();
    EXPECT_TRUE(entrance->gameObject()->activeSelf());
}

TEST_F(RvViewsTest, AnEntranceClickOpensItsGame) {
    LoginInfo info;
    info.configDto.gameScenesMap.Slot = 1;
    info.configDto.gameScenesMap.LuckyWheel = 1;
    info.configDto.gameScenesMap.LuckyScratch = 1;
    info.configDto.gameScenesMap.Checkin = 1;
    FrameConst::loginInfo(info);
    struct Case {
        SceneType scene;
        const char* logged;  // null: nothing logged
        bool opensScratchCard;
    } cases[] = {
        {SceneType::ScratchCard, nullptr, true},
        {SceneType::Slot, "Slot is not built", false},
        {SceneType::Turntable, "Turntable is not built", false},
        {SceneType::SignIn, nullptr, false},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Entrance");
        auto* button = go->AddComponent<engine::Button>();
        go->AddComponent<RvEntrance>()->sceneType = c.scene;
        Frames(1);
        button->onClick.Invoke();
        Frames(2);
        EXPECT_EQ(ui().IsShow(SceneType::ScratchCard), c.opensScratchCard) << SceneTypeName(c.scene);
        if (c.logged) {
            EXPECT_TRUE(log().Contains(c.logged)) << SceneTypeName(c.scene);
        }
        // The card opened by the first case would otherwise still be showing and fail the cases
        // that expect it closed.
        ui().DestroyView(SceneType::ScratchCard);
        engine::GameObject::Destroy(go);
        Frames(1);
    }
}

TEST_F(RvViewsTest, TheAdjusterMatchesWidthOnTallScreens) {
    struct Case {
        int width, height;
        float match;
    };
    for (const Case c : {Case{1080, 1920, 1}, Case{1080, 2340, 0}}) {
        engine::Screen::SetSize(c.width, c.height);
        auto* go = engine::GameObject::Create("View");
        go->SetActive(false);
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        // A start value that is neither expected result proves that the adjuster wrote the field.
        // The ratios are 1920/1080 = 1.78, which gives 1, and 2340/1080 = 2.17, which gives 0.
        scaler->matchWidthOrHeight = 0.5f;
        go->AddComponent<RvViewAdjust>();
        // The object is switched on only after both components exist, and no frame follows, so the
        // activation itself has to set the match.
        go->SetActive(true);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
