#include "reward/core/views/AdRebateModel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <httplib.h>

#include "RewardServerTest.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/HeaderUtils.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/SDKReportEvent.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

class AdRebateModelTest : public RewardServerTest {
protected:
    // One rebate to its end, and a few frames more so a second finish would show.
    AdRebateInfo Rebate() {
        int finished = 0;
        AdRebateInfo got;
        AdRebateModel::ReqFinished([&](const AdRebateInfo& info) {
            ++finished;
            got = info;
        });
        EXPECT_TRUE(FramesUntil([&] { return finished > 0; }));
        Frames(3);
        EXPECT_EQ(finished, 1);
        return got;
    }
    // The ad-rebate reports made of the native side, in order.
    std::vector<nlohmann::json> RebateReports() const {
        std::vector<nlohmann::json> out;
        for (const auto& e : Tracked("ReportEvent"))
            if (e.name == SDKReportEvent::adRebate) out.push_back(e.values);
        return out;
    }
};

TEST_F(AdRebateModelTest, OneRebatePerWatchedVideoRaisesTheBalanceAndTheStoredCount) {
    StartServerAndLogIn();
    WatchVideo("PopupBox");
    const AdRebateInfo first = Rebate();
    EXPECT_GT(first.addCoin, 0);
    EXPECT_EQ(first.coins, first.addCoin);
    EXPECT_EQ(first.addBonus, 0);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 1);
    ASSERT_EQ(scoreChanges.size(), 1u);
    EXPECT_EQ(scoreChanges[0].coin, first.coins);

    // No second rebate for the same video: zeros, no balance, no count.
    const AdRebateInfo again = Rebate();
    EXPECT_EQ(again.addCoin, 0);
    EXPECT_EQ(again.coins, 0);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 1);
    EXPECT_EQ(scoreChanges.size(), 1u);

    WatchVideo("PopupBox");
    const AdRebateInfo second = Rebate();
    EXPECT_EQ(second.coins, first.coins + second.addCoin);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 2);

    // A restart keeps the balance and what was paid.
    StartServerAndLogIn();
    EXPECT_EQ(Rebate().addCoin, 0);
    WatchVideo("PopupBox");
    EXPECT_EQ(Rebate().coins, first.coins + 2 * second.addCoin);
}

TEST_F(AdRebateModelTest, ARefusedRebateAnswersZerosAndLeavesTheCount) {
    StartServerAndLogIn();
    SDKReport::AdRebateAddCount(4);
    // Nothing watched: the server refuses.
    const AdRebateInfo info = Rebate();
    EXPECT_EQ(info.addCoin, 0);
    EXPECT_EQ(info.coins, 0);
    EXPECT_EQ(info.bonus, 0);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 4);
    EXPECT_TRUE(scoreChanges.empty());
    EXPECT_TRUE(log().Contains("no rebate"));
}

TEST_F(AdRebateModelTest, TheHeaderIsSignedAgainRightBeforeTheRequest) {
    StartServerAndLogIn();
    WatchVideo("FloatBox");
    // A header signed long ago still has a valid signature, but is stale.
    const auto config = SDKConfig::Instance();
    ASSERT_TRUE(config);
    const auto stale = HeaderUtils::SignHeader(*FrameConst::AdHeader(), 1000, config->signSecret);
    ASSERT_TRUE(stale);
    FrameConst::AdHeader(*stale);
    EXPECT_GT(Rebate().addCoin, 0);
    const auto header = nlohmann::json::parse(*FrameConst::AdHeader());
    EXPECT_NE(header.at(HeaderUtils::kTimestampField).get<std::string>(), "1000");
}

TEST_F(AdRebateModelTest, CodeFiveReportsAFailedRebateWithItsDurationAndAnswersZeros) {
    test_support::LocalHttpServer server;
    server.server().Get(std::string(platform::reward_api::kAdRebatePath), [](const httplib::Request&,
                                                                             httplib::Response& res) {
        res.set_content(R"({"code":5,"message":"limit","data":{"addCoin":9,"coins":9}})", "application/json");
    });
    server.Start();
    Platform::RewardServerAddress::Set(server.url("/"));
    FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    SDKReport::AdRebateAddCount(2);
    const AdRebateInfo info = Rebate();
    EXPECT_EQ(info.addCoin, 0);
    EXPECT_EQ(info.coins, 0);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 2);
    EXPECT_TRUE(scoreChanges.empty());
    const auto reports = RebateReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at(SDKReport::kCountKey), "2");
    EXPECT_TRUE(reports[0].contains(SDKReport::kDurationKey));
    EXPECT_EQ(reports[0].at(SDKReport::kSuccessKey), Platform::PlatformUtil::kFailMarker);
}

TEST_F(AdRebateModelTest, NoServerAnswersZerosOnce) {
    Platform::RewardServerAddress::Set("http://127.0.0.1:1/");
    FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    const AdRebateInfo info = Rebate();
    EXPECT_EQ(info.addCoin, 0);
    EXPECT_TRUE(scoreChanges.empty());
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
