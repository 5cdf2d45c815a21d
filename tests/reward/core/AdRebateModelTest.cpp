/*
 * Drives ad rebate requests to their answers and checks what each leaves behind: the amounts
 * handed to the callback, the stored rebate count, the published balance and the report made to
 * the native side. Most tests use a real reward server, where a video has to be watched before a
 * rebate is paid. The last two point the client at a scripted server and at an address that does
 * not answer, and set the ad header by hand because no login has filled it. Requests complete only
 * while frames run, so the tests go through Rebate(), which runs them.
 */
#include "reward/core/views/AdRebateModel.h"

#include <atomic>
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
        // A gtest ASSERT can't be used in a function that returns a value, so a timeout is
        // recorded as a failure and the untouched info is returned.
        EXPECT_TRUE(FramesUntil([&] { return finished > 0; }));
        Frames(3);
        EXPECT_EQ(finished, 1);
        return got;
    }
    // The ad-rebate reports made of the native side, in order.
    std::vector<nlohmann::json> RebateReports() const {
        std::vector<nlohmann::json> out;
        // Other reports go through the same native method, so the event's name picks out the
        // rebate ones.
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
    // A new account starts at zero, so the first balance is exactly what was added.
    EXPECT_EQ(first.coins, first.addCoin);
    EXPECT_EQ(first.addBonus, 0);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 1);
    ASSERT_EQ(scoreChanges.size(), 1u);
    EXPECT_EQ(scoreChanges[0].coin, first.coins);

    // No second rebate for the same video: zeros, no balance, no count.
    const AdRebateInfo again = Rebate();
    // The zeros describe the refused request, not the account: the next paid rebate below still
    // builds on first.coins.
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
    // The first rebate may pay a different amount from later ones, so the third is expected to
    // match the second. If the first added 10 and the second 4, the balances run 10, 14, 18.
    EXPECT_EQ(Rebate().coins, first.coins + 2 * second.addCoin);
}

TEST_F(AdRebateModelTest, ARefusedRebateAnswersZerosAndLeavesTheCount) {
    StartServerAndLogIn();
    // Starting from 4 makes both a reset to zero and a wrong increment visible.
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
    // Signing with the client's own secret keeps the signature valid, so only the old time of 1000
    // can make the header unacceptable.
    const auto stale = HeaderUtils::SignHeader(*FrameConst::AdHeader(), 1000, config->signSecret);
    ASSERT_TRUE(stale);
    FrameConst::AdHeader(*stale);
    // A paid rebate shows that the request carried a fresh header; the check after it shows that
    // the fresh header was stored back in FrameConst as well.
    EXPECT_GT(Rebate().addCoin, 0);
    const auto header = nlohmann::json::parse(*FrameConst::AdHeader());
    EXPECT_NE(header.at(HeaderUtils::kTimestampField).get<std::string>(), "1000");
}

// Replies the server does not give, from a scripted server.
struct CannedReply {
    const char* name;
    const char* body;
    AdRebateInfo expected;
    bool success;    // the report's success flag and one more in the count
    bool published;  // the balances reach ExtendsUserData
};

TEST_F(AdRebateModelTest, CannedRepliesAreReadReportedAndPublishedAsTheyShould) {
    // Success follows the reply's code, while publishing also needs a positive addCoin. "nothing
    // added" therefore raises the count from 2 to 3 but publishes no balance, and "code 5" ignores
    // the 9 coins in its data. Missing bonus members read as 0.
    const CannedReply cases[] = {
        {"code 5", R"({"code":5,"message":"limit","data":{"addCoin":9,"coins":9}})", {}, false, false},
        {"nothing added",
         R"({"code":0,"data":{"addCoin":0,"coins":40,"addBonus":1,"bonus":2}})",
         {0, 40, 1, 2},
         true,
         false},
        {"no bonus members", R"({"code":0,"data":{"addCoin":5,"coins":45}})", {5, 45, 0, 0}, true, true},
        {"a bonus without its balance",
         R"({"code":0,"data":{"addCoin":5,"coins":50,"addBonus":3}})",
         {5, 50, 3, 0},
         true,
         true},
    };
    // Set here, read on the server's thread.
    std::atomic<const char*> body{""};
    // Declared after body, so it is destroyed first: the handler refers to body.
    test_support::LocalHttpServer server;
    server.server().Get(std::string(platform::reward_api::kAdRebatePath),
                        [&body](const httplib::Request&, httplib::Response& res) {
                            res.set_content(body.load(), "application/json");
                        });
    server.Start();
    Platform::RewardServerAddress::Set(server.url("/"));
    FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    for (const CannedReply& c : cases) {
        SCOPED_TRACE(c.name);
        body.store(c.body);
        scoreChanges.clear();
        SDKReport::AdRebateAddCount(2);
        // Reports pile up over the cases and can't be cleared like scoreChanges, so each case is
        // measured against the number before it.
        const std::size_t reportsBefore = RebateReports().size();
        const AdRebateInfo info = Rebate();
        EXPECT_EQ(info.addCoin, c.expected.addCoin);
        EXPECT_EQ(info.coins, c.expected.coins);
        EXPECT_EQ(info.addBonus, c.expected.addBonus);
        EXPECT_EQ(info.bonus, c.expected.bonus);
        EXPECT_EQ(SDKReport::AdRebateAddCount(), c.success ? 3 : 2);
        const auto reports = RebateReports();
        // A refused rebate is reported too, with the fail marker.
        ASSERT_EQ(reports.size(), reportsBefore + 1);
        EXPECT_TRUE(reports.back().contains(SDKReport::kDurationKey));
        EXPECT_EQ(reports.back().at(SDKReport::kSuccessKey),
                  c.success ? Platform::PlatformUtil::kSuccessMarker : Platform::PlatformUtil::kFailMarker);
        ASSERT_EQ(scoreChanges.size(), c.published ? 1u : 0u);
        if (c.published) {
            EXPECT_EQ(scoreChanges[0].coin, c.expected.coins);
            EXPECT_EQ(scoreChanges[0].bonus, c.expected.bonus);
        }
    }
}

TEST_F(AdRebateModelTest, NoServerAnswersZerosOnce) {
    // Nothing normally listens on port 1, so the connection itself fails and there is no reply to
    // read.
    Platform::RewardServerAddress::Set("http://127.0.0.1:1/");
    FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    // Rebate() itself checks that the callback comes exactly once.
    const AdRebateInfo info = Rebate();
    EXPECT_EQ(info.addCoin, 0);
    EXPECT_TRUE(scoreChanges.empty());
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
