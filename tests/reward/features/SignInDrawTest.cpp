// The calendar drawn from calendars the real server does not send (the
// week over, fewer or more than seven awards), served over HTTP on
// 127.0.0.1, and what the limit check does with each.

#include <httplib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SignInTest.h"
#include "platform/web/RewardGameApi.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/FrameConst.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using nlohmann::json;

// The calendar of `awards` days, day n paying n x 100 coins.
json Calendar(int currentDay, int checkedToday, int awards) {
    json list = json::array();
    for (int n = 1; n <= awards; ++n)
        list.push_back({{"sysCode", "coin"}, {"amount", 100.0 * n}, {"doubles", 1}});
    return {{"code", 0},
            {"data",
             {{"userCoin", {{"sysCode", "coin"}, {"coin", 500}}},
              {"config", {{"currentDay", currentDay}, {"checkedToday", checkedToday}, {"awards", list}}}}}};
}

class SignInDrawTest : public SignInTest {
protected:
    // Serves `reply` to every calendar request, after a login that switches the calendar on.
    void Serve(const json& reply) {
        http_ = std::make_unique<test_support::LocalHttpServer>();
        const std::string body = reply.dump();
        http_->server().Post(std::string(platform::reward_api::kGameStartPath),
                             [body](const httplib::Request&, httplib::Response& res) {
                                 res.set_content(body, "application/json");
                             });
        http_->Start();
        Platform::RewardServerAddress::Set(http_->url("/"));
        LoginInfo info;
        info.configDto.gameScenesMap.Checkin = 1;
        FrameConst::loginInfo(info);
        FrameConst::AdHeader(std::string(R"({"deviceId":"d","token":"t"})"));
    }

private:
    std::unique_ptr<test_support::LocalHttpServer> http_;
};

struct DrawCase {
    const char* name;
    int currentDay, checkedToday, awards;
    const char* cells;
    bool open;  // below the limit: the get button shows and the limit check lets it open
};

TEST_F(SignInDrawTest, CellsFollowTheCalendarAndTheLimitKeepsTheAutomaticOpeningShut) {
    const DrawCase cases[] = {
        {"first day", 0, 0, 7, "--e --- --- --- --- --- ---", true},
        {"fourth day claimed", 3, 1, 7, "ms- ms- ms- ms- --- --- ---", false},
        {"week over", 7, 0, 7, "ms- ms- ms- ms- ms- ms- ms-", false},
        {"three awards", 1, 0, 3, "ms- --e --- --- --- --- ---", true},
        {"nine awards", 2, 0, 9, "ms- ms- --e --- --- --- ---", true},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(Calendar(c.currentDay, c.checkedToday, c.awards));
        log().Clear();

        // The automatic opening shows no loading view, and no calendar at the limit.
        model().Show(true, nullptr);
        EXPECT_FALSE(ui().IsShow(SceneType::Loading));
        ASSERT_TRUE(FramesUntil([&] { return Starts() == 1; }));
        Frames(2);
        EXPECT_EQ(ui().IsShow(SceneType::SignIn), c.open);
        EXPECT_EQ(log().Contains(SignInModel::kUpLimitLog), !c.open);
        int success = 0;
        model().isAutoShow = true;
        model().ReqStar([&] { ++success; }, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return success == 1; })) << "the request's success runs either way";
        ui().DestroyView(SceneType::SignIn);
        Frames(1);

        // The test panel's opening: the loading view while it asks, then the calendar in any case.
        model().Show(false, nullptr);
        EXPECT_TRUE(ui().IsShow(SceneType::Loading));
        ASSERT_TRUE(FramesUntil([&] { return ui().IsShow(SceneType::SignIn); }));
        Frames(2);
        EXPECT_FALSE(ui().IsShow(SceneType::Loading));
        EXPECT_EQ(Cells(), c.cells);
        EXPECT_EQ(GetShown(), c.open);
        for (int i = 0; i < SignInModel::kDays; ++i) {
            const SignItem& item = view()->items[i];
            ASSERT_TRUE(item.amoutText && item.dayText && item.coinIcon) << i;
            EXPECT_EQ(item.dayText->text, "Day " + std::to_string(i + 1));
            // Cells past the awards stay as built.
            EXPECT_EQ(item.amoutText->text,
                      i < c.awards ? DoubleExtensions::ToCurrencyString(100.0 * (i + 1), true) : "")
                << i;
        }
        EXPECT_EQ(log().Contains("those past day 7 are not shown"), c.awards > 7);
        ui().DestroyView(SceneType::SignIn);
        Frames(1);
    }
}

TEST_F(SignInDrawTest, AnUnreadableOrRefusedCalendarOpensNothingAndTellsTheListener) {
    const std::pair<json, const char*> cases[] = {
        {{{"code", 0}, {"data", {{"userCoin", {{"coin", 1}}}}}}, "fail:unreadable calendar"},
        {{{"code", 0}, {"data", {{"config", {{"currentDay", "three"}}}}}}, "fail:unreadable calendar"},
        {{{"code", 7}, {"message", "closed today"}}, "fail:closed today"},
    };
    for (const auto& [reply, told] : cases) {
        SCOPED_TRACE(reply.dump());
        Serve(reply);
        auto listener = std::make_shared<RecordingListener>();
        Open(false, listener);
        EXPECT_FALSE(ui().IsShow(SceneType::SignIn));
        EXPECT_FALSE(ui().IsShow(SceneType::Loading));
        EXPECT_EQ(listener->told, std::vector<std::string>{told});
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
