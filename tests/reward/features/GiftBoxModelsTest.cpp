/*
 * Tests the models behind the bubble, float, popup and offline boxes: when they open their view,
 * and what a claim pays. Show, or BoxToShow for the popup, decides whether the view opens, while
 * Claim asks a running test server, whose answer lands in the model's commonData and is compared
 * with the server's own balance. The models are singletons, so position, source, last show time
 * and claim data stay in them from one call to the next. A successful claim usually leaves a
 * settlement view open, which the tests destroy before they look for another.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/features/boxes/RvBubbleBoxView.h"
#include "reward/features/boxes/RvFloatBoxView.h"
#include "reward/features/boxes/RvOfflineBoxView.h"
#include "reward/features/boxes/RvPopupBoxView.h"
#include "tests/reward/core/BoxTest.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using engine::PlayerPrefs;
using Platform::SDKGaming;

// Away from the game since `pause`, launched at noon.
void OfflineSince(const char* pause) {
    // The time away is the launch time minus the pause time. Both are fixed strings, so the result
    // doesn't depend on the clock of the machine.
    PlayerPrefs::SetString(SDKGaming::kLaunchTimeKey, "2026-03-10 12:00:00");
    PlayerPrefs::SetString(SDKGaming::kPauseTimeKey, pause);
}
// From 11:30:01 to 12:00:00 is 29 minutes and 59 seconds, 1799 s: one second less than the offline
// box needs. The next constant gives exactly enough.
constexpr const char* k1799Seconds = "2026-03-10 11:30:01";
constexpr const char* k1800Seconds = "2026-03-10 11:30:00";

// A record with its count used up: the limit is reached when currentLevel equals levelMax, here 3
// of 3.
KpDataCommon AtLimit() {
    KpDataCommon data;
    data.ads = KpAds{};
    data.ads->levelMax = 3;
    data.ads->currentLevel = 3;
    return data;
}

ViewModelBase* ModelOf(SceneType scene) {
    switch (scene) {
        case SceneType::BubbleBox:
            return &BubbleModel::Instance();
        case SceneType::FloatBox:
            return &FloatModel::Instance();
        case SceneType::PopupBox:
            return &PopupBoxModel::Instance();
        // Stands for OfflineBox, but takes any other scene as well, so only the four box scenes
        // should be passed in.
        default:
            return &OfflineBoxModel::Instance();
    }
}

class GiftBoxModelsTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        StartServerAndLogIn();
    }
};

// Each box opens its own view past its skipped first requests, and its
// model's claim is paid from the server's box rules.
TEST_F(GiftBoxModelsTest, EachBoxOpensItsViewAndItsClaimIsPaidByTheServer) {
    // Gives the offline box, the last case in the table, its half hour away.
    OfflineSince(k1800Seconds);
    struct Case {
        SceneType scene;
        std::function<void()> show;
        std::function<bool(engine::GameObject*)> isItsView;
        int showsSkipped;  // the built-in record's first requests
        double amount;
    };
    // Builds a check for one view type. The type is deduced from the typed null pointer passed in,
    // which is never dereferenced.
    auto is = []<class View>(View*) {
        return [](engine::GameObject* g) { return g && g->GetComponent<View>() != nullptr; };
    };
    // The claims add up over the cases: the balance goes 100, 150, 250, 450.
    const Case cases[] = {
        {SceneType::BubbleBox,
         [] {
             BubbleModel::Instance().Show({10, 20, 0}, nullptr);
         },
         is(static_cast<RvBubbleBoxView*>(nullptr)), 1, 100},
        {SceneType::FloatBox, [] { FloatModel::Instance().Show(nullptr); },
         is(static_cast<RvFloatBoxView*>(nullptr)), 0, 50},
        {SceneType::PopupBox, [] { PopupBoxModel::Instance().ShowWithoutLoading(nullptr); },
         is(static_cast<RvPopupBoxView*>(nullptr)), 1, 100},
        {SceneType::OfflineBox, [] { OfflineBoxModel::Instance().Show(nullptr); },
         is(static_cast<RvOfflineBoxView*>(nullptr)), 0, 200},
    };
    double balance = 0;
    for (const Case& c : cases) {
        const std::string name(SceneTypeName(c.scene));
        // The number of skipped requests has to be exact: a box that opens too early fails in this
        // loop, one that opens too late fails right after it.
        for (int i = 0; i < c.showsSkipped; ++i) {
            c.show();
            EXPECT_FALSE(ui().IsShow(c.scene)) << name << ": a first request is skipped";
        }
        c.show();
        ASSERT_TRUE(ui().IsShow(c.scene)) << name;
        EXPECT_TRUE(c.isItsView(ui().GetView(c.scene))) << name;
        Frames(1);
        // The view goes before the claim, so what follows tests the model without its view.
        ui().DestroyView(c.scene);
        Frames(1);

        ViewModelBase& model = *ModelOf(c.scene);
        ASSERT_EQ(Claim(model), "ok") << name;
        balance += c.amount;
        ASSERT_TRUE(model.commonData && model.commonData->userCoin && model.commonData->award);
        // The award is this claim's amount, while the coin below is the total after it. For the
        // float box that is 50 and 150.
        EXPECT_EQ(model.commonData->award->amount, c.amount) << name;
        EXPECT_EQ(model.commonData->userCoin->coin, balance) << name;
        // Asks the server itself, so the total held by the model is checked against the one that
        // counts.
        EXPECT_EQ(ServerCoins(), balance) << name;
        ui().DestroyView(SceneType::Settlement);
        Frames(1);
    }
    // The position is kept in the model and outlives the view that was shown there.
    EXPECT_TRUE(BubbleModel::Instance().showPos == engine::Vector3(10, 20, 0));
}

TEST_F(GiftBoxModelsTest, ASecondClaimIsRefusedAndChangesNothing) {
    BubbleModel& bubble = BubbleModel::Instance();
    // No Show has run in this test, so the model's scene is set directly.
    bubble.sceneType = SceneType::BubbleBox;
    ASSERT_EQ(Claim(bubble), "ok");
    ASSERT_TRUE(bubble.commonData && bubble.commonData->userCoin);
    const double balance = bubble.commonData->userCoin->coin;
    // Removed so that a settlement view found after the second claim could only come from that
    // claim.
    ui().DestroyView(SceneType::Settlement);

    EXPECT_EQ(Claim(bubble), "fail");
    EXPECT_FALSE(ui().IsShow(SceneType::Settlement));
    // The refusal must leave the data of the first claim in place, neither cleared nor changed.
    EXPECT_EQ(bubble.commonData->userCoin->coin, balance);
    EXPECT_EQ(ServerCoins(), balance);
}

TEST_F(GiftBoxModelsTest, ThePopupBoxClaimsForItsSource) {
    PopupBoxModel& popup = PopupBoxModel::Instance();
    // Opened for the offline box, inside the first-requests window: the
    // offline box's award is claimed and settled.
    popup.BoxToShow(SceneType::OfflineBox, KpDataCommon{}, nullptr);
    ASSERT_TRUE(ui().IsShow(SceneType::PopupBox));
    EXPECT_EQ(Claim(popup), "ok");
    // 200 is the offline box's amount; the popup's own would have been 100.
    EXPECT_EQ(ServerCoins(), 200);
    EXPECT_FALSE(ui().IsShow(SceneType::Settlement)) << "the popup's view settles, not its claim";
    popup.ShowSettlement();
    EXPECT_TRUE(ui().IsShow(SceneType::Settlement));
    // The settlement gets the scene and game code of the source, so it is accounted to the offline
    // box although a popup was on screen.
    EXPECT_EQ(SettlementModel::sceneType, SceneType::OfflineBox);
    EXPECT_EQ(SettlementModel::gameCode, GameCode::Openbox__offline);

    // A source the server grants nothing for is refused.
    popup.source = SceneType::Slot;
    // Only the source has changed since the claim that was paid, so the refusal comes from it. The
    // balance stays at 200.
    EXPECT_EQ(Claim(popup), "fail");
    EXPECT_EQ(ServerCoins(), 200);
}

TEST_F(GiftBoxModelsTest, ShowingAnOpenBoxDoesNothing) {
    BubbleModel& bubble = BubbleModel::Instance();
    bubble.Show({1, 1, 0}, nullptr);  // skipped: the first request
    bubble.Show({2, 2, 0}, nullptr);
    ASSERT_TRUE(ui().IsShow(SceneType::BubbleBox));
    // Reading the count also raises it, so a second reading is one higher when nothing has read it
    // in between. A Show that went as far as the gate would have added another.
    const int shows = ui().GetViewShowTimes(SceneType::BubbleBox);
    bubble.Show({3, 3, 0}, nullptr);
    // An ignored request must not store its position either, or the model would no longer agree
    // with the open view.
    EXPECT_TRUE(bubble.showPos == engine::Vector3(2, 2, 0));
    EXPECT_EQ(ui().GetViewShowTimes(SceneType::BubbleBox), shows + 1) << "no gate check ran in between";

    bubble.Remove();
    EXPECT_FALSE(ui().IsShow(SceneType::BubbleBox));
}

TEST_F(GiftBoxModelsTest, TheOfflineBoxNeedsItsTimeAway) {
    OfflineBoxModel& offline = OfflineBoxModel::Instance();
    OfflineSince(k1799Seconds);
    offline.AutoShow(nullptr);
    EXPECT_FALSE(ui().IsShow(SceneType::OfflineBox)) << "1799 s away";
    OfflineSince(k1800Seconds);
    offline.AutoShow(nullptr);
    // The limit is inclusive: exactly 1800 s is enough.
    EXPECT_TRUE(ui().IsShow(SceneType::OfflineBox)) << "1800 s away";

    // Once shown, its interval holds even after the time away.
    ui().DestroyView(SceneType::OfflineBox);
    // The time away is still 1800 s, so only this fresh show time can keep the box closed.
    offline.lastShowTime = ViewModelBase::Now();
    offline.AutoShow(nullptr);
    EXPECT_FALSE(ui().IsShow(SceneType::OfflineBox));
}

TEST_F(GiftBoxModelsTest, ThePopupLimitToastShowsOnlyWhenLoading) {
    PopupBoxModel& popup = PopupBoxModel::Instance();
    popup.ShowWithoutLoading(nullptr);
    // Hands the model a record at its limit directly, without asking the server. The call before
    // it decided whether a refusal may be seen: without loading, the popup just stays away.
    popup.BoxToShow(SceneType::PopupBox, AtLimit(), nullptr);
    EXPECT_FALSE(ui().IsShow(SceneType::PopupBox));
    EXPECT_FALSE(ui().IsShow(SceneType::Toast));

    popup.ShowWithLoading(nullptr);
    // Removes the popup if the request opened it, so the checks below see only what BoxToShow
    // does.
    ui().DestroyView(SceneType::PopupBox);
    popup.BoxToShow(SceneType::PopupBox, AtLimit(), nullptr);
    EXPECT_FALSE(ui().IsShow(SceneType::PopupBox));
    EXPECT_TRUE(ui().IsShow(SceneType::Toast));
}

// A server whose floating box gives one a day.
class GiftBoxLimitTest : public BoxTest {};

TEST_F(GiftBoxLimitTest, TheServerRefusesAClaimAtItsLimit) {
    // The rules are passed at the start, which is why this fixture doesn't log in during SetUp.
    // With a lock interval of 0, the second claim is refused for the limit of one and not for
    // coming too soon.
    StartServerAndLogIn(
        nlohmann::json{{"Openbox__float", {{"amount", 50}, {"levelMax", 1}, {"lockInterval", 0}}}});
    FloatModel& box = FloatModel::Instance();
    box.sceneType = SceneType::FloatBox;
    ASSERT_EQ(Claim(box), "ok");
    ASSERT_TRUE(box.commonData && box.commonData->ads);
    EXPECT_EQ(box.commonData->ads->currentLevel, 1);
    EXPECT_EQ(box.commonData->ads->levelMax, 1);
    ui().DestroyView(SceneType::Settlement);
    EXPECT_EQ(Claim(box), "fail");
    EXPECT_EQ(ServerCoins(), 50);

    // A restart keeps the balance and the day's count.
    RestartServer();
    // The totals must come from what the server stored, since its process state is new after the
    // restart.
    EXPECT_EQ(ServerCoins(), 50);
    EXPECT_EQ(Claim(box), "fail");
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
