#include "reward/core/views/AchievementModel.h"

#include <optional>
#include <string>

#include <httplib.h>

#include <gtest/gtest.h>

#include "RewardServerTest.h"
#include "platform/web/RewardBoxApi.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

// What one request answered, and whether the loading view was up then.
struct Answer {
    int calls = 0;
    std::optional<KpData_Achievement> data;
    std::optional<std::string> error;
    bool loadingShown = false;
};

class AchievementModelTest : public RewardServerTest {
protected:
    template <class Start>
    Answer Run(Start start) {
        Answer a;
        auto success = [&](const KpData_Achievement& d) {
            ++a.calls;
            a.data = d;
            a.loadingShown = ui().IsShow(SceneType::Loading);
        };
        auto fail = [&](const std::string& e) {
            ++a.calls;
            a.error = e;
            a.loadingShown = ui().IsShow(SceneType::Loading);
        };
        start(success, fail);
        EXPECT_TRUE(FramesUntil([&] { return a.calls > 0; }));
        Frames(3);
        EXPECT_EQ(a.calls, 1);
        EXPECT_FALSE(ui().IsShow(SceneType::Loading));
        return a;
    }
    Answer GetData(bool loading) {
        return Run([&](auto s, auto f) { AchievementModel::Instance().GetData(loading, s, f); });
    }
    Answer Reach() {
        return Run([&](auto s, auto f) { AchievementModel::Instance().ReachReward(true, s, f); });
    }
};

TEST_F(AchievementModelTest, AStepIsReachedOnceAfterAVideoAndKeptOverARestart) {
    StartServerAndLogIn();
    std::vector<double> heard;
    ScoreInfoSys::scoreSyncListener.Add([&](const std::string&, double coin) { heard.push_back(coin); });

    // Without the loading indicator the loading view is never made.
    const Answer before = GetData(false);
    ASSERT_TRUE(before.data && before.data->ads && before.data->award && before.data->config);
    EXPECT_EQ(before.data->ads->currentLevel, 0);
    EXPECT_FALSE(before.data->config->scores.empty());
    EXPECT_EQ(ui().GetView(SceneType::Loading), nullptr);

    // No video watched: nothing is due.
    const Answer none = Reach();
    ASSERT_TRUE(none.error);
    EXPECT_FALSE(none.loadingShown);

    WatchVideo("Achievement");
    const Answer reached = Reach();
    ASSERT_TRUE(reached.data && reached.data->award && reached.data->userCoin);
    EXPECT_TRUE(reached.loadingShown);
    EXPECT_EQ(reached.data->award->amount, before.data->award->amount);
    EXPECT_EQ(reached.data->userCoin->coin, before.data->userCoin->coin + before.data->award->amount);
    EXPECT_EQ(heard, (std::vector<double>{reached.data->userCoin->coin}));

    const Answer again = Reach();
    ASSERT_TRUE(again.error);
    EXPECT_FALSE(again.error->empty());
    EXPECT_FALSE(again.loadingShown);

    StartServerAndLogIn();
    const Answer after = GetData(false);
    ASSERT_TRUE(after.data && after.data->ads && after.data->userCoin);
    EXPECT_EQ(after.data->ads->currentLevel, 1);
    EXPECT_EQ(after.data->userCoin->coin, reached.data->userCoin->coin);
}

TEST_F(AchievementModelTest, DoublingAddsTheReplyAwardAndTakesItsBalance) {
    test_support::LocalHttpServer server;
    server.server().Post(std::string(platform::reward_api::kDoubleRewardPath), [](const httplib::Request&,
                                                                                  httplib::Response& res) {
        res.set_content(
            R"({"code":0,"data":{"award":{"amount":30},"userCoin":{"sysCode":"coin","coin":90}}})",
            "application/json");
    });
    server.Start();
    Platform::RewardServerAddress::Set(server.url("/"));
    FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    KpData_Achievement data;
    data.award = KpAward{};
    data.award->amount = 30;
    data.award->doubles = 2;
    const Answer doubled =
        Run([&](auto s, auto f) { AchievementModel::Instance().DoubleReward(false, data, s, f); });
    ASSERT_TRUE(doubled.data && doubled.data->award && doubled.data->userCoin);
    EXPECT_EQ(doubled.data->award->amount, 60);
    EXPECT_EQ(doubled.data->award->doubles, 0);
    EXPECT_EQ(doubled.data->userCoin->coin, 90);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
