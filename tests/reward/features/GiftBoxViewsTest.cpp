// The four gift box views against a real reward server on 127.0.0.1: what
// each shows and locks, how it hands over to the reward flow (a rewarded
// video, then the ad-rebate claim), and that nothing is handed over once a
// view is gone.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/features/boxes/RvBubbleBoxView.h"
#include "reward/features/boxes/RvFloatBoxView.h"
#include "reward/features/boxes/RvOfflineBoxView.h"
#include "reward/features/boxes/RvPopupBoxView.h"
#include "reward/features/settlement/RvRewardView.h"
#include "tests/reward/core/BoxTest.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

class GiftBoxViewsTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        StartServerAndLogIn();
        // Away for half an hour: the offline box may open.
        engine::PlayerPrefs::SetString(Platform::SDKGaming::kLaunchTimeKey, "2026-03-10 12:00:00");
        // From 11:30:00 to 12:00:00 is 1800 s, the shortest time away that opens the offline box.
        engine::PlayerPrefs::SetString(Platform::SDKGaming::kPauseTimeKey, "2026-03-10 11:30:00");
    }

    // Opens a box the way the game does, through its model, and runs one frame before handing the
    // view out. A view that didn't open fails here and gives null, so the tests assert on the
    // result before using it.
    template <class View>
    View* Open(SceneType scene, const std::function<void()>& show) {
        // Stops as soon as the box is open. The popup and the bubble need two requests, the others
        // one; the bound of three keeps a box that never opens from looping forever.
        for (int i = 0; i < 3 && !ui().IsShow(scene); ++i) show();  // past the skipped first requests
        engine::GameObject* view = ui().GetView(scene);
        EXPECT_NE(view, nullptr) << SceneTypeName(scene);
        Frames(1);
        return view ? view->GetComponent<View>() : nullptr;
    }
    RvOfflineBoxView* OpenOffline() {
        return Open<RvOfflineBoxView>(SceneType::OfflineBox,
                                      [] { OfflineBoxModel::Instance().Show(nullptr); });
    }
    RvPopupBoxView* OpenPopup() {
        return Open<RvPopupBoxView>(SceneType::PopupBox,
                                    [] { PopupBoxModel::Instance().ShowWithoutLoading(nullptr); });
    }
    RvBubbleBoxView* OpenBubble(engine::Vector3 at = {0, 300, 0}) {
        return Open<RvBubbleBoxView>(SceneType::BubbleBox,
                                     [at] { BubbleModel::Instance().Show(at, nullptr); });
    }
    RvFloatBoxView* OpenFloat() {
        return Open<RvFloatBoxView>(SceneType::FloatBox, [] { FloatModel::Instance().Show(nullptr); });
    }

    std::vector<std::string> Placements() const {
        std::vector<std::string> out;
        // The cast is there because device() isn't const; the list is only read.
        for (const auto& ad : const_cast<GiftBoxViewsTest*>(this)->device().playedAds())
            out.push_back(ad.adPlacement);
        return out;
    }
    bool RewardShown() { return ui().GetCommonView(SceneCommonType::RewardView) != nullptr; }
    // The hand-over's end: the reward view open on the rebate the server paid.
    void ExpectPaid(const std::string& placement) {
        // The whole list is compared, so a second video would fail as well as a wrong placement.
        EXPECT_EQ(Placements(), std::vector<std::string>{placement});
        // Waits over several frames, because the claim has to reach the server and come back
        // before the reward view opens.
        ASSERT_TRUE(FramesUntil([&] { return RewardShown(); })) << placement;
        EXPECT_GT(ServerCoins(), 0);
        // Compares one reward with the whole balance, so this holds only for the first payment of
        // a test.
        EXPECT_EQ(RvRewardView::rewardCoins, ServerCoins());
    }
    // The source of the SDK sound played last.
    static engine::AudioSource* LastSound() {
        // Gives null while there is no audio manager or no sound has been played.
        AudioManager* player = AudioManager::Instance();
        return player ? player->lastAudioSource.get() : nullptr;
    }
    // Changes only the model's record; the server isn't told. The record must be there already, so
    // this comes after the box has been opened.
    static void AtLimit(ViewModelBase& model) {
        ASSERT_TRUE(model.commonData && model.commonData->ads);
        model.commonData->ads->currentLevel = model.commonData->ads->levelMax;
    }
};

TEST_F(GiftBoxViewsTest, OfflineOnlyTheChosenBoxStaysAndPaysASecondAfterArriving) {
    RvOfflineBoxView* view = OpenOffline();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->items.size(), 3u);
    for (auto& item : view->items) {
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->open->activeSelf()) << "closed at first";
    }
    // The video's outcome is scripted before the choice that leads to it.
    device().ScriptAd(kWatchedVideo);
    view->items[2]->close->onClick.Invoke();
    EXPECT_FALSE(view->isLockView) << "choosing does not lock the view";
    // The boxes that weren't chosen disappear at once, before the chosen one starts to move.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view->items[i]->gameObject()->activeSelf(), i == 2) << i;
    EXPECT_FALSE(view->items[2]->bg->enabled());

    // The chosen box needs up to a second to reach the place where it opens.
    engine::Runtime::Get().StepSeconds(1.0f, 0.02f);
    Frames(1);
    EXPECT_NEAR(glm::length(view->items[2]->transform()->localPosition() - view->openAwardPos), 0.0f, 1e-3f);
    EXPECT_TRUE(view->items[2]->open->activeSelf()) << "opened on arrival";
    // On arrival the hand-over is left to a named call that is still pending. Destroying the view
    // has to cancel it.
    EXPECT_TRUE(view->IsInvoking(RvOfflineBoxView::kOpenSettleMethod));
    // Ends just short of the second's wait, so nothing may have been played yet. The ten frames
    // after it, 0.2 s, take it past the end.
    engine::Runtime::Get().StepSeconds(0.9f, 0.02f);
    EXPECT_TRUE(Placements().empty()) << "the reward flow waits a second after arrival";
    EXPECT_TRUE(ui().IsShow(SceneType::OfflineBox));
    Frames(10);
    EXPECT_FALSE(ui().IsShow(SceneType::OfflineBox));
    ExpectPaid("OfflineBox");
}

TEST_F(GiftBoxViewsTest, PopupDeclinedOrTakenRestartsItsInterval) {
    // Declining comes first and plays no video, so the list still holds exactly one placement when
    // the second round checks it.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "declined");
        // Without a last show time no interval holds the popup back.
        PopupBoxModel::Instance().lastShowTime.reset();
        RvPopupBoxView* view = OpenPopup();
        ASSERT_NE(view, nullptr);
        if (!taken) {
            view->noThanksBtn->onClick.Invoke();
            Frames(1);
            EXPECT_FALSE(ui().IsShow(SceneType::PopupBox));
            EXPECT_TRUE(Placements().empty());
        } else {
            device().ScriptAd(kWatchedVideo);
            view->boxBtn->onClick.Invoke();
            EXPECT_TRUE(view->isLockView);
            // Taps during the sequence play the sound and do nothing else.
            Frames(20);
            ASSERT_NE(LastSound(), nullptr) << "the first tap played its sound";
            // Silences the first tap's sound, so that one heard after the next tap must come from
            // that tap.
            LastSound()->Stop();
            view->boxTextBtn->onClick.Invoke();
            ASSERT_NE(LastSound(), nullptr);
            EXPECT_TRUE(LastSound()->isPlaying()) << "the tap plays its sound";
            view->noThanksBtn->onClick.Invoke();
            Frames(1);
            EXPECT_TRUE(ui().IsShow(SceneType::PopupBox)) << "a locked view refuses to close";
            // About 0.4 s after the tap the box is still in its scale sequence, and the extra taps
            // have not pushed it out of these bounds.
            EXPECT_GT(view->boxBtn->transform()->localScale().x, 0.7f);
            EXPECT_LT(view->boxBtn->transform()->localScale().x, 1.05f);
            // Takes the sequence past its end; only then does the view close and hand over.
            engine::Runtime::Get().StepSeconds(0.5f, 0.02f);
            EXPECT_FALSE(ui().IsShow(SceneType::PopupBox));
            ExpectPaid("PopupBox");
            const double paidAt = *PopupBoxModel::Instance().lastShowTime;
            EXPECT_NEAR(paidAt, ViewModelBase::Now(), 1.0);
        }
        // Declined or taken, the show time is set to now, and that is what keeps the next popup
        // away below.
        ASSERT_TRUE(PopupBoxModel::Instance().lastShowTime);
        EXPECT_NEAR(*PopupBoxModel::Instance().lastShowTime, ViewModelBase::Now(), 1.0);
        // Within the interval no popup comes.
        PopupBoxModel::Instance().ShowWithoutLoading(nullptr);
        EXPECT_FALSE(ui().IsShow(SceneType::PopupBox));
        // Leaves nothing of this round for the next: the reward view is closed and the interval
        // cleared.
        if (RewardShown()) ui().DestroyView(SceneCommonType::RewardView);
        PopupBoxModel::Instance().lastShowTime.reset();
        Frames(1);
    }
}

TEST_F(GiftBoxViewsTest, BubbleAppearsAtItsPlaceAndIgnoresTapsWhileShowing) {
    RvBubbleBoxView* view = OpenBubble({40, 300, 0});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->root->localPosition() == engine::Vector3(40, 300, 0)) << "placed after the first frame";
    EXPECT_TRUE(view->root->gameObject()->activeSelf());
    EXPECT_FALSE(view->lizi->activeSelf());
    device().ScriptAd(kWatchedVideo);
    // Each frame lasts 0.02 s, so 45 of them stay inside the first second, when the view is
    // locked.
    for (int i = 0; i < 45; ++i) {  // 0.9 s of taps
        view->bubbleBtn->onClick.Invoke();
        Frames(1);
    }
    EXPECT_TRUE(Placements().empty()) << "taps in its first second do nothing";
    EXPECT_TRUE(view->isLockView);
    // Brings the total to about 1.1 s, past the end of the show sequence, which unlocks the view
    // and starts the particles and the idle clip.
    engine::Runtime::Get().StepSeconds(0.2f, 0.02f);
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(view->lizi->activeSelf());
    EXPECT_TRUE(view->ani->IsPlaying(RvBubbleBoxView::kIdleClip));
    const engine::Color shown = Platform::SdkWebUtil::HexToColor(RvBubbleBoxView::kShownColor);
    // Only the alpha is compared, with the one in the shown colour: the bubble has finished fading
    // in.
    EXPECT_NEAR(view->bubbleBtn->GetComponent<engine::Image>()->color.a, shown.a, 1e-3f);
    EXPECT_NEAR(view->box->localScale().x, 1.0f, 1e-3f);
    // The same tap that did nothing before now closes the view within a frame.
    view->bubbleBtn->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(ui().IsShow(SceneType::BubbleBox));
    ExpectPaid("BubbleBox");
}

TEST_F(GiftBoxViewsTest, FloatFollowsItsOwnPathShiftedByTheUICameraAndGoesAtTheEnd) {
    engine::GameObject* cam = engine::GameObject::Create("UICamera");
    // Away from the origin on each axis, so a shift that is left out, or wrongly applied to z,
    // would show.
    cam->transform()->SetPosition({5, 7, -10});
    host().uiCamera = cam->AddComponent<engine::Camera>();
    // Without points from the model, the view flies the path it brings along itself.
    FloatModel::Instance().paths.reset();
    RvFloatBoxView* view = OpenFloat();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->path.size(), 2u);
    Frames(1);
    const std::vector<engine::Vector3> points = view->FlightPoints();
    ASSERT_EQ(points.size(), view->path.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The camera's x and y are added to each point, while its z of -10 is not: the points end
        // up at z 0.
        const engine::Vector3 expected =
            view->transform()->TransformPoint(view->path[i]) + engine::Vector3(5, 7, 0);
        EXPECT_NEAR(points[i].x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(points[i].y, expected.y, 1e-3f) << i;
        EXPECT_EQ(points[i].z, 0.0f) << i;
    }
    EXPECT_TRUE(view->boxRoot->gameObject()->activeSelf());
    // The tolerance of 10 units allows for the distance flown since the start.
    EXPECT_NEAR(glm::length(view->boxRoot->position() - points.front()), 0.0f, 10.0f)
        << "one frame into its flight";

    // Stops shortly before the end of the flight; the 0.4 s that follow go beyond it.
    engine::Runtime::Get().StepSeconds(view->flyTime - 0.2f, 0.05f);
    EXPECT_TRUE(ui().IsShow(SceneType::FloatBox)) << "still on its way";
    engine::Runtime::Get().StepSeconds(0.4f, 0.05f);
    EXPECT_FALSE(ui().IsShow(SceneType::FloatBox)) << "gone at the end of its path, never tapped";
    EXPECT_TRUE(Placements().empty());

    // With the model's points, those are flown; a tap takes the gift.
    FloatModel::Instance().lastShowTime.reset();
    FloatModel::Instance().Show({{100, 200, 3}, {300, 400, 3}}, nullptr);
    ASSERT_TRUE(ui().IsShow(SceneType::FloatBox));
    RvFloatBoxView* second = ui().GetView(SceneType::FloatBox)->GetComponent<RvFloatBoxView>();
    Frames(2);
    // The first point, (100, 200, 3), becomes (105, 207, 0): moved by the camera's 5 and 7 and
    // flattened to z 0.
    EXPECT_TRUE(second->FlightPoints() == (std::vector<engine::Vector3>{{105, 207, 0}, {305, 407, 0}}));
    device().ScriptAd(kWatchedVideo);
    // Taps while the box is still flying, two frames after it was shown; unlike the bubble, it
    // takes a tap right away.
    second->boxBtn->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(ui().IsShow(SceneType::FloatBox));
    ExpectPaid("FloatBox");
}

TEST_F(GiftBoxViewsTest, AtTheLimitOfflineAndPopupShowTheToastAndStayOpen) {
    RvOfflineBoxView* offline = OpenOffline();
    ASSERT_NE(offline, nullptr);
    // Set after opening, because a record at its limit can keep a box from opening at all.
    AtLimit(OfflineBoxModel::Instance());
    offline->items[0]->close->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(ui().IsShow(SceneType::Toast));
    EXPECT_TRUE(ui().IsShow(SceneType::OfflineBox));
    // At the limit no choice is made, so all the gifts stay and none is hidden.
    for (auto& item : offline->items) EXPECT_TRUE(item->gameObject()->activeSelf());
    // Destroyed so that the toast found after the popup's tap must be the popup's own.
    ui().DestroyView(SceneType::Toast);
    offline->CloseView(true);
    Frames(1);

    RvPopupBoxView* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    AtLimit(PopupBoxModel::Instance());
    popup->boxBtn->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(ui().IsShow(SceneType::Toast));
    EXPECT_TRUE(ui().IsShow(SceneType::PopupBox));
    // The view stays open, so its lock must be off: a locked popup refuses to close, and the
    // player could not leave it.
    EXPECT_FALSE(popup->isLockView);
    EXPECT_TRUE(Placements().empty()) << "no video at the limit";
}

// Every box destroyed in the middle of its animation or wait: the pending
// named call, sequence end or flight end hands nothing over.
TEST_F(GiftBoxViewsTest, AViewDestroyedMidAnimationHandsNothingOver) {
    struct Case {
        const char* name;
        SceneType scene;
        std::function<void()> start;
        // Seconds until the view is destroyed, chosen to fall inside the animation or wait. At 1.5
        // s, for example, the offline box has arrived but its second of waiting isn't over.
        float destroyAfter;
    };
    const Case cases[] = {
        {"offline waiting for OpenSettle", SceneType::OfflineBox, [this] { OpenOffline()->Get(1); }, 1.5f},
        {"popup in its scale sequence", SceneType::PopupBox, [this] { OpenPopup()->OpenBox(); }, 0.4f},
        {"bubble in its show sequence", SceneType::BubbleBox, [this] { OpenBubble(); }, 0.7f},
        {"float in flight", SceneType::FloatBox,
         [this] {
             FloatModel::Instance().paths.reset();
             OpenFloat();
         },
         2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A video is ready to succeed even though none should play, so a hand-over that slips
        // through would be seen as a placement or a reward view.
        device().ScriptAd(kWatchedVideo);
        c.start();
        ASSERT_TRUE(ui().IsShow(c.scene));
        engine::Runtime::Get().StepSeconds(c.destroyAfter, 0.02f);
        ui().DestroyView(c.scene);
        // Runs on long after the view has gone, so that anything still pending gets its chance to
        // fire.
        engine::Runtime::Get().StepSeconds(11.0f, 0.05f);
        EXPECT_TRUE(Placements().empty());
        EXPECT_FALSE(RewardShown());
        for (const auto& line : log().lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
        // Cleared in each round, so an error is reported under the case that caused it.
        log().Clear();
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
