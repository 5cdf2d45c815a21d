// The sign-in calendar against the real server: its position kept by the
// server day by day, one claim a day, the double paid by a watched video,
// and refusals that change nothing.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "RewardServerFixture.h"
#include "apps/reward-server/modules/CheckinRules.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "platform/web/RewardGameApi.h"

namespace reward_test {
namespace {

namespace api = platform::reward_api;
using nlohmann::json;

const std::string kStart(api::kGameStartPath);
const std::string kFinish(api::kGameFinishPath);
const std::string kDouble(api::kDoubleRewardPath);
const std::string kWatched(api::kAdWatchedPath);
const std::string kRebate(api::kAdRebatePath);
const std::string kAddCoin(api::kRebateAddCoin);
const std::string kCheckin = R"({"gameCode":"Checkin"})";
// 2026-03-02 12:00:00 UTC.
constexpr std::int64_t kMonday = 1772452800;
constexpr std::int64_t kDay = 24 * 3600;

double DayAmount(int index) {
    return reward_server::DefaultCheckinAwards().at(static_cast<std::size_t>(index)).amount;
}

class CheckinEndpointsTest : public RewardServerTest {
protected:
    void SetUp() override {
        tweakSettings_ = [this](reward_server::RewardServerSettings& s) {
            s.dayClock = [this] { return now_.load(); };
            if (!rulesFile_.empty()) s.checkinRulesFile = rulesFile_;
        };
        RewardServerTest::SetUp();
    }
    // Moves the server's day clock `days` days on from the first.
    void SetDay(int days) { now_ = kMonday + days * kDay; }
    json Calendar(const std::string& header) {
        const Reply r = Post(kStart, kCheckin, header);
        EXPECT_EQ(r.code(), 0) << r.body;
        return r.code() == 0 ? r.data() : json();
    }

    std::atomic<std::int64_t> now_{kMonday};
    std::filesystem::path rulesFile_;
};

TEST_F(CheckinEndpointsTest, AFreshAccountStandsOnTheFirstDayOfSevenAwards) {
    const std::string header = HeaderOf(Login("device-a"));
    const json data = Calendar(header);
    ASSERT_TRUE(data.is_object());
    EXPECT_EQ(data.at("config").at("currentDay"), 0);
    EXPECT_EQ(data.at("config").at("checkedToday"), 0);
    const json& awards = data.at("config").at("awards");
    ASSERT_EQ(awards.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(awards[i].at("amount"), DayAmount(i)) << i;
        EXPECT_GT(awards[i].at("amount").get<double>(), 0) << i;
    }
    EXPECT_EQ(data.at("award").at("amount"), DayAmount(0));
    EXPECT_EQ(data.at("userCoin").at("coin"), 0);
    EXPECT_EQ(data.at("ads").at("video"), 1);
    EXPECT_EQ(Coins(header), 0) << "a start pays nothing";
}

TEST_F(CheckinEndpointsTest, EachDayPaysItsAwardOnceAndMovesTheCalendarOn) {
    const std::string header = HeaderOf(Login("device-a"));
    struct Case {
        int day;       // days since the first
        int position;  // the calendar day that day's claim takes
    };
    const Case cases[] = {
        {0, 0},  {1, 1}, {2, 2}, {5, 3},  // two days missed: the calendar has no notion of them
        {6, 4},  {7, 5}, {8, 6}, {9, 0},  // after the seventh claim a new week starts
        {10, 1},
    };
    double coins = 0;
    for (const Case& c : cases) {
        SetDay(c.day);
        const json before = Calendar(header);
        EXPECT_EQ(before.at("config").at("currentDay"), c.position) << c.day;
        EXPECT_EQ(before.at("config").at("checkedToday"), 0) << c.day;

        const Reply paid = Post(kFinish, kCheckin, header);
        ASSERT_EQ(paid.code(), 0) << c.day << " " << paid.body;
        coins += DayAmount(c.position);
        EXPECT_EQ(paid.data().at("award").at("amount"), DayAmount(c.position)) << c.day;
        EXPECT_EQ(paid.data().at("award").at("doubles"), 1) << c.day;
        EXPECT_EQ(paid.data().at("userCoin").at("coin"), coins) << c.day;
        EXPECT_EQ(paid.data().at("config").at("currentDay"), c.position) << c.day;
        EXPECT_EQ(paid.data().at("config").at("checkedToday"), 1) << c.day;

        const Reply again = Post(kFinish, kCheckin, header);
        EXPECT_EQ(again.code(), api::kAlreadySigned) << c.day;
        EXPECT_EQ(Coins(header), coins) << c.day;
        const json after = Calendar(header);
        EXPECT_EQ(after.at("config").at("currentDay"), c.position) << c.day;
        EXPECT_EQ(after.at("config").at("checkedToday"), 1) << c.day;
    }
    // A clock set back before the last claim finds the day claimed.
    SetDay(9);
    EXPECT_EQ(Post(kFinish, kCheckin, header).code(), api::kAlreadySigned);
    EXPECT_EQ(Coins(header), coins);
}

TEST_F(CheckinEndpointsTest, ARestartKeepsThePositionAndTheBalance) {
    const std::string header = HeaderOf(Login("device-a"));
    const std::string other = HeaderOf(Login("device-b"));
    ASSERT_EQ(Post(kFinish, kCheckin, header).code(), 0);
    SetDay(1);
    ASSERT_EQ(Post(kFinish, kCheckin, header).code(), 0);
    StartServer();
    EXPECT_EQ(Coins(header), DayAmount(0) + DayAmount(1));
    EXPECT_EQ(Post(kFinish, kCheckin, header).code(), api::kAlreadySigned);
    EXPECT_EQ(Calendar(header).at("config").at("currentDay"), 1);
    EXPECT_EQ(Calendar(other).at("config").at("currentDay"), 0) << "another account's calendar";
    SetDay(2);
    EXPECT_EQ(Calendar(header).at("config").at("currentDay"), 2);
    EXPECT_EQ(Post(kFinish, kCheckin, header).data().at("award").at("amount"), DayAmount(2));
}

TEST_F(CheckinEndpointsTest, TheDoubleTakesAWatchedVideoNotYetPaidOut) {
    const std::string header = HeaderOf(Login("device-a"));
    EXPECT_EQ(Post(kDouble, kCheckin, header).code(), api::kNothingToDouble);
    ASSERT_EQ(Post(kFinish, kCheckin, header).code(), 0);
    const double award = DayAmount(0);
    EXPECT_EQ(Post(kDouble, kCheckin, header).code(), api::kNothingDue) << "no video watched";
    EXPECT_EQ(Coins(header), award);

    // A video that paid a rebate pays no double.
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    const Reply rebate = Post(kRebate, "{}", header);
    ASSERT_EQ(rebate.code(), 0);
    const double rebated = rebate.data().at(kAddCoin);
    EXPECT_EQ(Post(kDouble, kCheckin, header).code(), api::kNothingDue);

    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    const Reply doubled = Post(kDouble, kCheckin, header);
    ASSERT_EQ(doubled.code(), 0) << doubled.body;
    EXPECT_EQ(doubled.data().at("award").at("amount"), award);
    EXPECT_EQ(doubled.data().at("award").at("doubles"), 0);
    EXPECT_EQ(doubled.data().at("userCoin").at("coin"), 2 * award + rebated);
    // And a video that paid a double pays no rebate.
    EXPECT_EQ(Post(kRebate, "{}", header).code(), api::kNothingDue);

    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    const Reply again = Post(kDouble, kCheckin, header);
    EXPECT_EQ(again.code(), api::kAlreadyDoubled);
    EXPECT_EQ(again.json.value("message", ""), api::kAlreadyDoubledMessage);
    EXPECT_EQ(Coins(header), 2 * award + rebated);
    StartServer();
    EXPECT_EQ(Post(kDouble, kCheckin, header).code(), api::kAlreadyDoubled);
    EXPECT_EQ(Post(kRebate, "{}", header).code(), 0) << "the refused double kept its video";

    // The next day's claim is doubled on its own.
    SetDay(1);
    ASSERT_EQ(Post(kFinish, kCheckin, header).code(), 0);
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    const Reply next = Post(kDouble, kCheckin, header);
    ASSERT_EQ(next.code(), 0) << next.body;
    EXPECT_EQ(next.data().at("award").at("amount"), DayAmount(1));
}

TEST_F(CheckinEndpointsTest, RacingClaimsAndDoublesPayOnce) {
    const std::string header = HeaderOf(Login("device-a"));
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    struct Case {
        std::string path;
        int refusal;
    };
    const Case cases[] = {{kFinish, api::kAlreadySigned}, {kDouble, api::kAlreadyDoubled}};
    for (const Case& c : cases) {
        constexpr int kClients = 8;
        std::vector<int> codes(kClients);
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&, i] { codes[i] = Post(c.path, kCheckin, header).code(); });
        for (auto& t : clients) t.join();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1) << c.path;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), c.refusal), kClients - 1) << c.path;
    }
    EXPECT_EQ(Coins(header), 2 * DayAmount(0));
    EXPECT_EQ(Post(kRebate, "{}", header).code(), 0) << "one video paid the double";
    EXPECT_EQ(Post(kRebate, "{}", header).code(), api::kNothingDue);
}

TEST_F(CheckinEndpointsTest, ForgedAndMalformedRequestsChangeNothing) {
    const std::string header = HeaderOf(Login("device-a"));
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    json forged = json::parse(header);
    forged[std::string(api::kHeaderSign)] = "0123456789abcdef0123456789abcdef";
    struct Case {
        std::string body;
        std::optional<std::string> header;
        int code;
    };
    const Case cases[] = {
        {kCheckin, std::nullopt, api::kMissingHeader},
        {kCheckin, forged.dump(), api::kBadSignature},
        {kCheckin, "not json", api::kMissingHeader},
        {"not json", header, api::kMalformedBody},
        {"[]", header, api::kMalformedBody},
        {"{}", header, api::kMalformedBody},
        {R"({"gameCode":7})", header, api::kMalformedBody},
        {R"({"gameCode":"Checkin2"})", header, api::kUnknownGameCode},
    };
    for (const std::string& path : {kStart, kFinish}) {
        for (const Case& c : cases) {
            const Reply r = Post(path, c.body, c.header);
            EXPECT_EQ(r.code(), c.code) << path << " " << c.body;
        }
    }
    // A claim's members name no amount, day or count the server reads.
    const Reply paid =
        Post(kFinish, R"({"gameCode":"Checkin","amount":1e9,"currentDay":6,"day":"2030-01-01"})", header);
    ASSERT_EQ(paid.code(), 0);
    EXPECT_EQ(paid.data().at("award").at("amount"), DayAmount(0));
    EXPECT_EQ(Post(kDouble, kCheckin, forged.dump()).code(), api::kBadSignature);
    EXPECT_EQ(Coins(header), DayAmount(0));
    // The video is still unpaid.
    EXPECT_EQ(Post(kDouble, kCheckin, header).code(), 0);
}

TEST_F(CheckinEndpointsTest, TheAwardsComeFromTheRulesFileAndABadOneStopsTheServer) {
    auto Award = [](const char* sysCode, double amount) {
        return json{{"sysCode", sysCode}, {"amount", amount}};
    };
    json week = json::array();
    for (int i = 0; i < 6; ++i) week.push_back(Award("coin", 10 * (i + 1)));
    week.push_back(Award("cash", 0.5));
    rulesFile_ = tempDir() / "checkin-rules.json";
    std::ofstream(rulesFile_) << week.dump();
    StartServer();
    const std::string header = HeaderOf(Login("device-a"));
    const json awards = Calendar(header).at("config").at("awards");
    ASSERT_EQ(awards.size(), 7u);
    EXPECT_EQ(awards[0].at("amount"), 10);
    EXPECT_EQ(awards[6].at("sysCode"), "cash");
    for (int day = 0; day < 7; ++day) {
        SetDay(day);
        ASSERT_EQ(Post(kFinish, kCheckin, header).code(), 0) << day;
    }
    EXPECT_EQ(Coins(header), 210);
    EXPECT_DOUBLE_EQ(Coins(header, "cash"), 0.5);

    const json six(week.begin(), week.end() - 1);
    json zero = week, gems = week, text = week, noAmount = week;
    zero[2]["amount"] = 0;
    gems[6]["sysCode"] = "gems";
    text[1]["amount"] = "10";
    noAmount[3].erase("amount");
    const std::pair<const char*, std::string> bad[] = {
        {"six days", six.dump()},           {"an amount of 0", zero.dump()},
        {"an unknown system", gems.dump()}, {"an amount as text", text.dump()},
        {"no amount", noAmount.dump()},     {"no JSON", "[{"},
    };
    for (const auto& [name, text] : bad) {
        std::ofstream(rulesFile_) << text;
        log().Clear();
        reward_server::RewardServer refused(Settings());
        EXPECT_FALSE(refused.Start()) << name;
        EXPECT_TRUE(log().Contains("the sign-in")) << name;
    }
}

}  // namespace
}  // namespace reward_test
