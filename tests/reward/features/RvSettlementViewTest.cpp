/*
 * Opens the settlement view with an award claimed from the server or made by hand, presses its
 * buttons and checks what follows from each ad's answer. ClaimAndSettle and Settle both go through
 * SettlementModel, whose static data, double flag and close callback are what the tests compare
 * with the view. The take button plays a reward video while the award can be doubled and otherwise
 * closes, with an interstitial first when one is due. Ads and replies arrive over later frames, so
 * the tests step Frames or FramesUntil before judging them, while the view's lock is checked right
 * after the press.
 */
#include "reward/features/settlement/RvSettlementView.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "game/widgets/ButtonCustom.h"
#include "platform/desktop/AdPanel.h"
#include "platform/web/RewardBoxApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/SDKReportEvent.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/SettlementModel.h"
#include "tests/reward/core/BoxTest.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using Platform::adCallbackType;

class RvSettlementViewTest : public BoxTest {
protected:
    // The base fixture comes first, since the listener uses ui(). Whether the view still shows is
    // sampled inside the callback, because by the time a test looks, the view would be gone in
    // either order.
    void SetUp() override {
        BoxTest::SetUp();
        closeListener_ = SettlementModel::closeCallback.Add([this] {
            ++closed;
            viewGoneWhenClosed = !ui().IsShow(SceneType::Settlement);
        });
    }

    // Claims a box of `model`'s scene on the server and opens its settlement.
    void ClaimAndSettle(ViewModelBase& model, SceneType scene) {
        model.sceneType = scene;
        ASSERT_EQ(Claim(model), "ok");
        // The claim may already have opened the settlement; opening it again here would show it
        // twice.
        if (!ui().IsShow(SceneType::Settlement)) model.ShowSettlement();
        Frames(1);
        ASSERT_NE(View(), nullptr);
    }

    // A settlement made here: `doubles` and the ads' `interstitial`, or no ads.
    void Settle(int doubles, std::optional<int> interstitial, double amount = 30) {
        // No server takes part. The balance is fixed at 130 and the award defaults to 30, so a
        // view that mixed up its two amounts would be caught.
        KpDataCommon data;
        data.award = KpAward{.sysCode = "coin", .amount = amount, .doubles = doubles};
        data.userCoin = KpUserCoin{.sysCode = "coin", .coin = 130};
        // With no value, data.ads itself stays unset, which is a different case from ads whose
        // interstitial is 0.
        if (interstitial) data.ads = KpAds{.interstitial = *interstitial};
        SettlementModel::Show(data, SceneType::Slot);
        Frames(1);
        ASSERT_NE(View(), nullptr);
    }

    // A hidden view can still be returned by GetView, so IsShow decides as well. Callers look it
    // up again after frames in which the view may have gone.
    RvSettlementView* View() {
        engine::GameObject* view = ui().GetView(SceneType::Settlement);
        return view && ui().IsShow(SceneType::Settlement) ? view->GetComponent<RvSettlementView>() : nullptr;
    }

    // Presses the take button and lets the scripted ad answer.
    void Take(std::optional<std::vector<adCallbackType>> ad = std::nullopt) {
        // The script has to be in place before the press that starts the ad. Without one, the
        // press is expected to close the view and play nothing.
        if (ad) device().ScriptAd(*ad);
        ASSERT_NE(View(), nullptr);
        View()->getBtn->onClick.Invoke();
        Frames(3);
    }

    int Played(Platform::AdType type) {
        int n = 0;
        // Each comparison adds 0 or 1. The list holds all ads since the test began, so tests with
        // several cases compare counts from before and after.
        for (const auto& ad : device().playedAds()) n += ad.adType == Platform::ToText(type);
        return n;
    }

    // Both icons must show, since the view switches them together. The view has to be open: View()
    // is used here without a check, as it is in DeclineShown.
    bool Offered() { return View()->playIcon->activeSelf() && View()->doubleIcon->activeSelf(); }
    bool DeclineShown() { return View()->closeBtn->gameObject()->activeSelf(); }

    int closed = 0;
    bool viewGoneWhenClosed = false;

private:
    int closeListener_ = 0;
};

TEST_F(RvSettlementViewTest, AWatchedVideoDoublesTheAwardAndClosingThenShowsNoInterstitial) {
    StartServerAndLogIn();
    // The popup box's ads ask for an interstitial on closing.
    ClaimAndSettle(PopupBoxModel::Instance(), SceneType::PopupBox);
    // Makes the final check of this test meaningful: an interstitial is due, so its absence after
    // the double comes from the double and not from the ads' settings.
    ASSERT_EQ(SettlementModel::data->ads->interstitial, 1);
    const double award = SettlementModel::data->award->amount;
    ASSERT_GT(award, 0);
    RvSettlementView* view = View();
    EXPECT_EQ(view->awardTxt->text, DoubleExtensions::ToCurrencyString(award, true));
    // The balance equals the award because this is the account's first claim.
    EXPECT_EQ(view->balanceTxt->text, DoubleExtensions::ToCurrencyString(award, true));
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(DeclineShown());
    auto* pressScaling = dynamic_cast<game::ButtonCustom*>(view->getBtn.get());
    ASSERT_NE(pressScaling, nullptr);
    EXPECT_TRUE(pressScaling->isOpenClickScale) << "the view switches the press scale on";

    device().ScriptAd(kWatchedVideo);
    view->getBtn->onClick.Invoke();
    // Checked before any frame runs, so the lock must be set within the click itself; a second
    // press in the same frame would otherwise start another video.
    EXPECT_TRUE(view->isLockView) << "locked while the video runs";
    // The reply takes an unknown number of frames, so the wait is for the result: the flag set and
    // the lock released.
    ASSERT_TRUE(FramesUntil([&] { return SettlementModel::isGetDoubleAward && !View()->isLockView; }));
    Frames(1);
    EXPECT_EQ(SettlementModel::data->award->amount, 2 * award);
    // Zero withdraws the offer, so the same award cannot be doubled twice.
    EXPECT_EQ(SettlementModel::data->award->doubles, 0);
    EXPECT_EQ(ServerCoins(), 2 * award);
    EXPECT_EQ(View()->awardTxt->text, DoubleExtensions::ToCurrencyString(2 * award, true));
    EXPECT_EQ(View()->balanceTxt->text, DoubleExtensions::ToCurrencyString(2 * award, true));
    EXPECT_FALSE(View()->playIcon->activeSelf());
    EXPECT_FALSE(View()->doubleIcon->activeSelf());
    EXPECT_FALSE(DeclineShown());
    ASSERT_EQ(device().playedAds().size(), 1u);
    EXPECT_EQ(device().playedAds()[0].adPlacement, "PopupBox");
    EXPECT_EQ(device().playedAds()[0].adType, Platform::ToText(Platform::AdType::reward));
    // The take click is reported with the balance before the double, the
    // double with its page.
    const auto tracked = Tracked("ReportEvent");
    std::vector<std::string> names;
    // Only these two events are kept, so other reports do not matter, and their order in the list
    // shows that the click was reported before the double.
    for (const TrackedEvent& e : tracked)
        if (e.name == SettlementModel::kRewardButtonEvent || e.name == SDKReportEvent::double_reward) {
            names.push_back(e.name);
            if (e.name == SettlementModel::kRewardButtonEvent) {
                EXPECT_EQ(e.values.at(SettlementModel::kCoinKey),
                          DoubleExtensions::ToCurrencyString(award, true));
                EXPECT_EQ(e.values.at(SettlementModel::kDoubleKey), Platform::PlatformUtil::kSuccessMarker);
            } else {
                EXPECT_EQ(e.values.at(SDKReport::kPageKey), "popup_box_page");
            }
        }
    EXPECT_EQ(names,
              (std::vector<std::string>{SettlementModel::kRewardButtonEvent, SDKReportEvent::double_reward}));

    // The take button now only closes, without the interstitial.
    Take();
    EXPECT_FALSE(ui().IsShow(SceneType::Settlement));
    EXPECT_EQ(Played(Platform::AdType::Interstitial), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(viewGoneWhenClosed) << "the close callback runs after the view is gone";
}

// A video that does not reward leaves the offer as it was, unlocked.
TEST_F(RvSettlementViewTest, AVideoWithoutItsRewardUnlocksAndKeepsTheOffer) {
    const struct {
        const char* name;
        std::vector<adCallbackType> ad;
    } cases[] = {
        {"closed early", {adCallbackType::loadShow, adCallbackType::close}},
        {"load failure", {adCallbackType::loadFail}},
        {"show failure", {adCallbackType::willShowFail}},
    };
    StartServerAndLogIn();
    // One settlement stays open through all the cases, so each case also shows that the failure
    // before it left the buttons working.
    ClaimAndSettle(FloatModel::Instance(), SceneType::FloatBox);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Take(c.ad);
        ASSERT_NE(View(), nullptr);
        EXPECT_FALSE(View()->isLockView);
        EXPECT_TRUE(Offered());
        EXPECT_TRUE(DeclineShown());
        EXPECT_EQ(SettlementModel::data->award->doubles, 1);
        EXPECT_FALSE(SettlementModel::isGetDoubleAward);
    }
    // The float box pays 50; a double sent by mistake would have made it 100.
    EXPECT_EQ(ServerCoins(), 50) << "no double was asked";

    // Locked, both buttons are ignored.
    View()->isLockView = true;
    // Counted before the presses, since the failed videos above are already in the list.
    const std::size_t played = device().playedAds().size();
    View()->getBtn->onClick.Invoke();
    View()->closeBtn->onClick.Invoke();
    Frames(2);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(device().playedAds().size(), played);
    EXPECT_EQ(closed, 0);
}

TEST_F(RvSettlementViewTest, AnAwardThatCannotBeDoubledClosesAtOnceWithoutTheDecline) {
    Settle(0, 0);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(DeclineShown());
    EXPECT_EQ(View()->awardTxt->text, DoubleExtensions::ToCurrencyString(30, true));
    EXPECT_EQ(View()->balanceTxt->text, DoubleExtensions::ToCurrencyString(130, true));
    Take();
    EXPECT_FALSE(ui().IsShow(SceneType::Settlement));
    EXPECT_TRUE(device().playedAds().empty()) << "no video, no interstitial";
    EXPECT_EQ(closed, 1);

    // A view hidden and opened again shows the new settlement.
    Settle(1, 0);
    ui().HideView(SceneType::Settlement);
    Frames(1);
    Settle(0, 0, 45);
    EXPECT_EQ(View()->awardTxt->text, DoubleExtensions::ToCurrencyString(45, true));
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(DeclineShown());
}

// Closing shows the interstitial when the ads ask for one; whatever the
// interstitial answers, the view goes and the close callback runs.
TEST_F(RvSettlementViewTest, ClosingShowsTheInterstitialWhenDueAndAlwaysCloses) {
    // `doubles` also picks the button that closes: with 1 the take button would start a video, so
    // the decline is pressed; with 0 the decline is hidden and the take button closes.
    const struct {
        const char* name;
        int doubles;
        std::optional<int> interstitial;
        std::vector<adCallbackType> ad;
        int interstitials;
    } cases[] = {
        {"due, closed",
         1,
         1,
         {adCallbackType::loadShow, adCallbackType::playFinish, adCallbackType::close},
         1},
        {"due, load failure", 1, 1, {adCallbackType::loadFail}, 1},
        {"due, show failure", 1, 1, {adCallbackType::willShowFail}, 1},
        {"due on a take that only closes", 0, 1, {adCallbackType::close}, 1},
        {"not due", 1, 0, {}, 0},
        {"no ads", 1, std::nullopt, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count belongs to the fixture and would otherwise add up over the cases.
        closed = 0;
        Settle(c.doubles, c.interstitial);
        // Played ads pile up over the cases. The first three play one interstitial each, so the
        // fourth starts from 3 and must reach 4, a difference of 1.
        const int before = Played(Platform::AdType::Interstitial);
        if (!c.ad.empty()) device().ScriptAd(c.ad);
        if (c.doubles == 1)
            View()->closeBtn->onClick.Invoke();
        else
            View()->getBtn->onClick.Invoke();
        if (c.interstitials) {
            EXPECT_TRUE(View()->isLockView) << "locked while the interstitial runs";
        }
        Frames(3);
        EXPECT_FALSE(ui().IsShow(SceneType::Settlement));
        EXPECT_EQ(Played(Platform::AdType::Interstitial) - before, c.interstitials);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(viewGoneWhenClosed);
    }
    const auto tracked = Tracked("ReportEvent");
    ASSERT_FALSE(tracked.empty());
    // Relies on the last case closing by the decline button; a case added after it that closes by
    // the take button would change the last event.
    EXPECT_EQ(tracked.back().name, RvView::kCancelClickEvent) << "the decline sends the cancel event";
}

TEST_F(RvSettlementViewTest, TheServersAlreadyDoubledAnswerWithdrawsTheOffer) {
    StartServerAndLogIn();
    ClaimAndSettle(FloatModel::Instance(), SceneType::FloatBox);
    // The server grants the double but its reply is lost: the offer stays.
    server_->SetFaults({.status = 500, .nonJson = true});
    Take(kWatchedVideo);
    // The lock opens once the failed reply has been handled, so the offer is not judged while the
    // request is still on its way.
    ASSERT_TRUE(FramesUntil([&] { return !View()->isLockView; }));
    server_->SetFaults({});
    EXPECT_TRUE(Offered());
    // 50 from the claim and 50 from the double, although the view was told of a failure.
    EXPECT_EQ(ServerCoins(), 100);

    // Asked again, the server says it was doubled: the offer goes.
    Take(kWatchedVideo);
    ASSERT_TRUE(FramesUntil([&] { return !View()->isLockView; }));
    EXPECT_EQ(SettlementModel::data->award->doubles, 0);
    // The flag stands for a double that this view received; here the offer goes through `doubles`
    // alone, and the coins stay at 100 and do not become 150.
    EXPECT_FALSE(SettlementModel::isGetDoubleAward);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(DeclineShown());
    EXPECT_EQ(ServerCoins(), 100);
    Take();
    EXPECT_FALSE(ui().IsShow(SceneType::Settlement));
    EXPECT_EQ(closed, 1);
}

// An answer that arrives after the view was destroyed touches nothing.
TEST_F(RvSettlementViewTest, AnswersAfterTheViewIsGoneDoNothing) {
    StartServerAndLogIn();
    // The frames let the destruction take effect, and the check makes sure the view is really gone
    // before an answer is let through.
    auto destroy = [&] {
        ui().DestroyView(SceneType::Settlement);
        Frames(2);
        ASSERT_EQ(ui().GetView(SceneType::Settlement), nullptr);
    };
    // Nothing is scripted for these ads, so the panel stays open until its button is pressed, and
    // the test chooses the moment at which the answer comes.
    auto closeAd = [&] {
        ASSERT_NE(device().adPanel(), nullptr);
        device().adPanel()->closeButton()->onClick.Invoke();
        Frames(3);
    };

    // The video's close.
    ClaimAndSettle(FloatModel::Instance(), SceneType::FloatBox);
    View()->getBtn->onClick.Invoke();
    Frames(1);
    // The countdown has to run out first: a video closed early asks for no double anyway, and the
    // coin check below would then prove nothing.
    FramesUntil([&] { return device().adPanel() && device().adPanel()->secondsLeft() <= 0; }, 0.5f);
    destroy();
    closeAd();
    EXPECT_EQ(ServerCoins(), 50) << "no double asked for a gone view";

    // The closing interstitial's close.
    Settle(0, 1);
    View()->getBtn->onClick.Invoke();
    Frames(1);
    destroy();
    closeAd();
    EXPECT_EQ(closed, 0) << "the destroyed view runs no close callback";

    // The double's reply, held back by a scripted server until the view is gone.
    std::atomic<bool> received{false}, release{false};
    test_support::LocalHttpServer server;
    server.server().Post(std::string(platform::reward_api::kDoubleRewardPath), [&](const httplib::Request&,
                                                                                   httplib::Response& res) {
        received = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content(R"({"code":0,"data":{"award":{"amount":30},"userCoin":{"coin":160}}})",
                        "application/json");
    });
    server.Start();
    // Ends the handler's wait even when an ASSERT leaves the test early. It is declared after the
    // server and so destroyed before it; otherwise the server could wait at shutdown for a handler
    // that loops forever.
    struct Release {
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } releaseOnExit{release};
    Platform::RewardServerAddress::Set(server.url("/"));
    Settle(1, 0);
    Take(kWatchedVideo);
    ASSERT_TRUE(FramesUntil([&] { return received.load(); }));
    destroy();
    // Clears the lines of the earlier steps, so the wait below ends on a line written after the
    // release and the error count covers only the late reply.
    log().Clear();
    release = true;
    ASSERT_TRUE(
        FramesUntil([&] { return log().Contains(std::string(platform::reward_api::kDoubleRewardPath)); }));
    Frames(2);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
