/*
 * Claims a box from the test server, opens its settlement and then asks to double the award,
 * comparing the client's static settlement data with the server's own balance. ClaimAndSettle has
 * to come before Double, because without a settlement ReqDouble answers nobody and Double would
 * wait in vain. The cases are a granted double, a repeated one, a spoilt reply and a scene that
 * has no game code of its own.
 */
#include "reward/core/views/SettlementModel.h"

#include <gtest/gtest.h>

#include "BoxTest.h"
#include "platform/web/RewardBoxApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/views/FloatModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

// What one double request's callbacks received.
struct Doubled {
    int successes = 0;
    // The texts are kept because they tell failures apart: a refusal carries the server's message,
    // an unreadable reply an empty one.
    std::vector<std::string> fails;
    bool answered() const { return successes > 0 || !fails.empty(); }
};

class SettlementModelTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        StartServerAndLogIn();
    }

    // Claims a box of `model`'s scene and opens its settlement.
    void ClaimAndSettle(ViewModelBase& model, SceneType scene) {
        // Set before the claim, since the request's game code follows from the scene type.
        model.sceneType = scene;
        ASSERT_EQ(Claim(model), "ok");
        // The claim may have opened the settlement already. One test compares the complete list of
        // reports, so it is not opened a second time here.
        if (!ui().IsShow(SceneType::Settlement)) model.ShowSettlement();
        ASSERT_TRUE(ui().IsShow(SceneType::Settlement));
        Frames(1);
    }

    Doubled Double() {
        Doubled out;
        SettlementModel::ReqDouble([&] { ++out.successes; },
                                   [&](const std::string& m) { out.fails.push_back(m); });
        EXPECT_TRUE(FramesUntil([&] { return out.answered(); }));
        // Leaves time for an unwanted second callback to show up in the counts.
        Frames(2);
        return out;
    }
};

TEST_F(SettlementModelTest, ADoubleOf50On50TakesTheReplysBalanceOnce) {
    ClaimAndSettle(FloatModel::Instance(), SceneType::FloatBox);
    ASSERT_EQ(SettlementModel::data->award->amount, 50);
    ASSERT_EQ(SettlementModel::data->award->doubles, 1);

    EXPECT_EQ(Double().successes, 1);
    EXPECT_TRUE(SettlementModel::isGetDoubleAward);
    // The amount becomes the new total, 50 + 50 = 100, not the extra 50, and the one permitted
    // double is used up. The balance is the reply's 100; adding the new amount to the old balance
    // would give 150.
    EXPECT_EQ(SettlementModel::data->award->amount, 100);
    EXPECT_EQ(SettlementModel::data->award->doubles, 0);
    EXPECT_EQ(SettlementModel::data->userCoin->coin, 100);
    EXPECT_EQ(ServerCoins(), 100);
    // The settlement and the double are reported with the balance of each moment.
    auto Values = [](double coin, const char* marker) {
        return nlohmann::json{{SettlementModel::kCoinKey, DoubleExtensions::ToCurrencyString(coin, true)},
                              {SettlementModel::kCodeKey, "coin"},
                              {SettlementModel::kDoubleKey, marker}};
    };
    std::vector<TrackedEvent> reports;
    for (const TrackedEvent& e : Tracked("ReportEvent"))
        if (e.name == SettlementModel::kRewardReceiveEvent) reports.push_back(e);
    // Opening the settlement reports 50 with "fail", meaning not doubled yet; the granted double
    // then reports 100 with "success". Comparing whole lists also rules out extra reports.
    EXPECT_EQ(reports,
              (std::vector<TrackedEvent>{{SettlementModel::kRewardReceiveEvent, Values(50, "fail")},
                                         {SettlementModel::kRewardReceiveEvent, Values(100, "success")}}));

    // A second double is refused by the server and changes nothing.
    const Doubled again = Double();
    // The size is asserted because the next line reads the first element.
    ASSERT_EQ(again.fails.size(), 1u);
    EXPECT_EQ(again.fails[0], platform::reward_api::kAlreadyDoubledMessage);
    EXPECT_EQ(SettlementModel::data->award->amount, 100);
    EXPECT_EQ(ServerCoins(), 100);
}

TEST_F(SettlementModelTest, FailuresLeaveTheSettlementAsItWas) {
    // Before any settlement nothing is asked.
    Doubled none;
    SettlementModel::ReqDouble([&] { ++none.successes; },
                               [&](const std::string& m) { none.fails.push_back(m); });
    // Neither callback runs in this case, which is why the request is made directly and not
    // through Double, which waits for an answer.
    Frames(5);
    EXPECT_FALSE(none.answered());

    ClaimAndSettle(FloatModel::Instance(), SceneType::FloatBox);
    server_->SetFaults({.status = 500, .nonJson = true});
    const Doubled failed = Double();
    // The body is not JSON, so there is no message to pass on and the failure callback gets an
    // empty string.
    EXPECT_EQ(failed.fails, std::vector<std::string>{""});
    server_->SetFaults({});
    // The client keeps 50 and its unused double although the server already holds 100; the two
    // differ until a readable reply brings a new balance.
    EXPECT_EQ(SettlementModel::data->award->amount, 50);
    EXPECT_EQ(SettlementModel::data->award->doubles, 1);
    EXPECT_FALSE(SettlementModel::isGetDoubleAward);
    // Only the reply was spoilt: the server granted the double, and grants
    // it no second time, also after a restart.
    EXPECT_EQ(ServerCoins(), 100);
    RestartServer();
    // The fault is switched off by now, so this refusal comes from the server's record of the
    // claim, which outlived the restart.
    const Doubled again = Double();
    EXPECT_EQ(again.fails,
              std::vector<std::string>{std::string(platform::reward_api::kAlreadyDoubledMessage)});
    EXPECT_EQ(SettlementModel::data->award->amount, 50);
    EXPECT_EQ(ServerCoins(), 100);
}

TEST_F(SettlementModelTest, AScenewithoutAGameCodeKeepsThePreviousOne) {
    ClaimAndSettle(FloatModel::Instance(), SceneType::FloatBox);
    ASSERT_EQ(SettlementModel::gameCode, GameCode::Openbox__float);
    // A copy, so that Show is not handed a reference into the static data it sets.
    KpDataCommon data = *SettlementModel::data;
    SettlementModel::Show(data, SceneType::Settlement);
    EXPECT_EQ(SettlementModel::sceneType, SceneType::Settlement);
    // The scene type has moved on to Settlement, but that scene has no game code, so the earlier
    // code stays and still names the claim to double.
    EXPECT_EQ(SettlementModel::gameCode, GameCode::Openbox__float);
    // So its double doubles the floating box's claim.
    EXPECT_EQ(Double().successes, 1);
    EXPECT_EQ(ServerCoins(), 100);

    // Without data nothing changes.
    SettlementModel::Show(std::nullopt, SceneType::PopupBox);
    // A call without data is dropped before the scene type is touched, so PopupBox does not
    // appear.
    EXPECT_EQ(SettlementModel::sceneType, SceneType::Settlement);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
