/*
 * Runs reward claims through RvRewardView::ShowView and checks the opened view, the server's coins
 * and the boxes' last show times. RunClaim scripts the video, starts the claim and steps frames
 * until the view opens or the log says why it did not; the tests then look at View(), which is
 * null unless an active reward view exists. The paid amounts are static on RvRewardView and the
 * show times live in the box models' instances, so both outlast a single claim. A claim needs a
 * server address and login data set beforehand, by StartServerAndLogIn or by hand for a scripted
 * server.
 */
#include "reward/features/settlement/RvRewardView.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "tests/reward/core/BoxTest.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using Platform::adCallbackType;

class RvRewardViewTest : public BoxTest {
protected:
    // Looked up anew on each call, because closing removes the view and a kept pointer would
    // dangle. An inactive view object counts as no view.
    RvRewardView* View() {
        engine::GameObject* view = ui().GetCommonView(SceneCommonType::RewardView);
        return view && view->activeSelf() ? view->GetComponent<RvRewardView>() : nullptr;
    }

    // Runs one claim flow to its end: the view open, or the line that says
    // why not.
    void RunClaim(const std::string& placement, bool isShowAd,
                  std::vector<adCallbackType> video = kWatchedVideo) {
        if (isShowAd) device().ScriptAd(std::move(video));
        // Without this, a refusal logged by an earlier claim would end the wait below at once.
        log().Clear();
        RvRewardView::ShowView(placement, isShowAd);
        EXPECT_TRUE(FramesUntil([&] { return View() != nullptr || log().Contains("RvRewardView: the"); }));
        Frames(3);
        EXPECT_FALSE(ui().IsShow(SceneType::Loading)) << "the loading view is hidden again";
    }

    // The boxes' last show times, to see which one a claim moved.
    struct ShowTimes {
        // Empty means not set since ClearTimes. The defaulted comparison covers all three fields,
        // so a time moved by mistake fails it as surely as one that did not move.
        std::optional<double> bubble, floating, popup;
        bool operator==(const ShowTimes&) const = default;
    };
    static ShowTimes Times() {
        return {BubbleModel::Instance().lastShowTime, FloatModel::Instance().lastShowTime,
                PopupBoxModel::Instance().lastShowTime};
    }
    static void ClearTimes() {
        BubbleModel::Instance().lastShowTime.reset();
        FloatModel::Instance().lastShowTime.reset();
        PopupBoxModel::Instance().lastShowTime.reset();
    }
};

TEST_F(RvRewardViewTest, AWatchedVideoPaysTheRebateAndShowsIt) {
    StartServerAndLogIn();
    RunClaim("PopupBox", true);
    RvRewardView* view = View();
    ASSERT_NE(view, nullptr);
    // Equal to the claim's payment only because this is the first claim on the account; with an
    // earlier balance the next checks would need a difference.
    const double paid = ServerCoins();
    ASSERT_GT(paid, 0);
    EXPECT_EQ(RvRewardView::rewardCoins, paid);
    EXPECT_EQ(view->balanceTxt->text, DoubleExtensions::ToCurrencyString(paid, true));
    EXPECT_FALSE(view->bonusContent->activeSelf()) << "the server paid no bonus";
    ASSERT_FALSE(device().playedAds().empty());
    EXPECT_EQ(device().playedAds().back().adPlacement, "PopupBox");
    EXPECT_EQ(device().playedAds().back().adType, Platform::ToText(Platform::AdType::reward));

    // Locked, the close button keeps it; unlocked, it closes.
    view->isLockView = true;
    view->closeBtn->onClick.Invoke();
    Frames(2);
    ASSERT_NE(View(), nullptr);
    View()->isLockView = false;
    View()->closeBtn->onClick.Invoke();
    Frames(2);
    // Asks the UI itself and not View(), which would also be null for a view that was only made
    // inactive.
    EXPECT_EQ(ui().GetCommonView(SceneCommonType::RewardView), nullptr);
}

// Which box's pacing a paid video claim restarts, by placement; a claim
// without a video restarts none.
TEST_F(RvRewardViewTest, APaidVideoClaimSetsTheLastShowTimeOfItsBoxOnly) {
    struct Case {
        const char* placement;
        bool isShowAd;
        // Names the one field of ShowTimes that the claim should set; nullptr means that all three
        // stay empty.
        std::optional<double> ShowTimes::*moved;
    };
    const Case cases[] = {
        {"BubbleBox", true, &ShowTimes::bubble},
        {"FloatBox", true, &ShowTimes::floating},
        {"PopupBox", true, &ShowTimes::popup},
        {"OfflineBox", true, nullptr},
        {"Slot", true, nullptr},
        {"PopupBox", false, nullptr},
    };
    StartServerAndLogIn();
    double balance = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + (c.isShowAd ? " with video" : " without video"));
        ClearTimes();
        // Without a video of its own, the claim pays for one watched before.
        if (!c.isShowAd) WatchVideo(c.placement);
        RunClaim(c.placement, c.isShowAd);
        ASSERT_NE(View(), nullptr) << "the claim paid";
        // The cases share one account, so each payment is seen as a rise over the balance the
        // previous case left.
        EXPECT_GT(ServerCoins(), balance);
        balance = ServerCoins();
        ShowTimes expected;
        // The exact time cannot be known ahead, so it is copied from the actual one. For
        // "FloatBox" this expects {empty, t, empty}: the comparison proves the other two
        // untouched, and the check after it proves that t was set.
        if (c.moved) expected.*c.moved = Times().*c.moved;
        EXPECT_EQ(Times(), expected);
        if (c.moved) {
            EXPECT_TRUE(Times().*c.moved);
        }
        View()->CloseView();
        Frames(2);
    }
}

// The first two cases end at the video, the last two at the server's reply; none may open the
// view, move a show time or leave an amount behind.
TEST_F(RvRewardViewTest, AVideoClosedEarlyOrAFailedClaimShowsNothing) {
    struct Case {
        const char* name;
        std::vector<adCallbackType> video;
        reward_server::ReplyFaults faults;
    };
    const Case cases[] = {
        {"closed before the reward", {adCallbackType::loadShow, adCallbackType::close}, {}},
        {"load failure", {adCallbackType::loadFail}, {}},
        {"server error", kWatchedVideo, {.status = 500}},
        {"reply not JSON", kWatchedVideo, {.nonJson = true}},
    };
    StartServerAndLogIn();
    // A video watched before and not yet claimed: a claim after a video
    // that did not reward would be paid.
    WatchVideo("BubbleBox");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTimes();
        server_->SetFaults(c.faults);
        RunClaim("BubbleBox", true, c.video);
        server_->SetFaults({});
        EXPECT_EQ(ui().GetCommonView(SceneCommonType::RewardView), nullptr);
        EXPECT_EQ(Times(), ShowTimes{});
        EXPECT_EQ(RvRewardView::rewardCoins, 0);
    }
}

// A rebate with a bonus, from a scripted server (ours pays none), then the
// coin-only call.
TEST_F(RvRewardViewTest, TheBonusLineShowsOnlyForABonusAndTheCoinOnlyCallHasNone) {
    test_support::LocalHttpServer server;
    server.server().Get(std::string(platform::reward_api::kAdRebatePath), [](const httplib::Request&,
                                                                             httplib::Response& res) {
        // The added amounts and the totals differ on purpose: the view has to show 5 and 3, so
        // reading 45 or 7 by mistake would fail.
        res.set_content(R"({"code":0,"data":{"addCoin":5,"coins":45,"addBonus":3,"bonus":7}})",
                        "application/json");
    });
    server.Start();
    Platform::RewardServerAddress::Set(server.url("/"));
    // Stands in for the login, which the scripted server does not offer.
    FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    RunClaim("Slot", false);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->balanceTxt->text, DoubleExtensions::ToCurrencyString(5, true));
    EXPECT_TRUE(View()->bonusContent->activeSelf());
    EXPECT_EQ(View()->bonusTxt->text, DoubleExtensions::ToCurrencyString(3, true));

    // Opened again while it is shown, and after it was closed.
    RvRewardView::ShowView(2.5);
    Frames(1);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->balanceTxt->text, DoubleExtensions::ToCurrencyString(2.5, true));
    // The claim before left a bonus of 3 in the static field, so this holds only if the coin-only
    // call resets it.
    EXPECT_FALSE(View()->bonusContent->activeSelf());
    View()->CloseView();
    Frames(2);
    RvRewardView::ShowView(8);
    Frames(2);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(RvRewardView::rewardBonus, 0);
    EXPECT_EQ(View()->balanceTxt->text, DoubleExtensions::ToCurrencyString(8, true));
    EXPECT_FALSE(View()->bonusContent->activeSelf());
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
