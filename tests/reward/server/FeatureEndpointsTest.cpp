// The ad ledger, rebate, achievement, settlement double and rating endpoints
// against the real server: each grant once, refusals change nothing.

#include <string>

#include <gtest/gtest.h>

#include "RewardServerFixture.h"
#include "apps/reward-server/RequestSigner.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_test {
namespace {

namespace api = platform::reward_api;
using nlohmann::json;

std::string S(std::string_view text) {
    return std::string(text);
}

const std::string kAchievement = R"({"gameCode":"Achievement"})";
const std::string kScratch = R"({"gameCode":"LuckyScratch"})";

class FeatureEndpointsTest : public RewardServerTest {};

TEST_F(FeatureEndpointsTest, EachWatchedVideoEarnsOneRebateAndOneAchievementStep) {
    const std::string header = HeaderOf(Login("device-a"));
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), api::kNothingDue);
    EXPECT_EQ(Post(S(api::kAchievementReachPath), kAchievement, header).code(), api::kNothingDue);
    ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, "PopupBox"), header).code(), 0);

    const Reply rebate = Post(S(api::kAdRebatePath), "{}", header);
    ASSERT_EQ(rebate.code(), 0);
    const double addCoin = rebate.data().at(S(api::kRebateAddCoin));
    EXPECT_GT(addCoin, 0);
    EXPECT_EQ(rebate.data().at(S(api::kRebateCoins)), addCoin);
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), api::kNothingDue);

    const Reply step = Post(S(api::kAchievementReachPath), kAchievement, header);
    ASSERT_EQ(step.code(), 0);
    const double stepCoin = step.data().at("award").at("amount");
    EXPECT_EQ(step.data().at("ads").at("currentLevel"), 1);
    EXPECT_EQ(Post(S(api::kAchievementReachPath), kAchievement, header).code(), api::kNothingDue);
    EXPECT_EQ(Coins(header), addCoin + stepCoin);

    StartServer();
    EXPECT_EQ(Coins(header), addCoin + stepCoin);
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), api::kNothingDue);
    EXPECT_EQ(Post(S(api::kAchievementDataPath), kAchievement, header).data().at("ads").at("currentLevel"),
              1);
}

TEST_F(FeatureEndpointsTest, TheLastAchievementStepIsDoubledOnce) {
    const std::string header = HeaderOf(Login("device-a"));
    const std::string doublePath(api::kDoubleRewardPath);
    EXPECT_EQ(Post(doublePath, kAchievement, header).code(), api::kNothingToDouble);
    ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, "Achievement"), header).code(), 0);
    const Reply step = Post(S(api::kAchievementReachPath), kAchievement, header);
    ASSERT_EQ(step.code(), 0);
    const double stepCoin = step.data().at("award").at("amount");

    const Reply doubled = Post(doublePath, kAchievement, header);
    ASSERT_EQ(doubled.code(), 0);
    EXPECT_EQ(doubled.data().at("award").at("amount"), stepCoin);
    EXPECT_EQ(doubled.data().at("userCoin").at("coin"), 2 * stepCoin);
    const Reply again = Post(doublePath, kAchievement, header);
    EXPECT_EQ(again.code(), api::kAlreadyDoubled);
    EXPECT_EQ(Coins(header), 2 * stepCoin);
    EXPECT_EQ(Post(S(api::kAchievementDataPath), kAchievement, header).data().at("ads").at("currentLevel"), 1)
        << "a double is not a step";
}

// Each double spends a watched video: without one it is refused and changes
// nothing, and the video it spent pays no rebate.
TEST_F(FeatureEndpointsTest, EverySettlementTheServerPaysDoublesOnceOnAWatchedVideo) {
    const std::string doublePath(api::kDoubleRewardPath);
    struct Case {
        const char* gameCode;
        const char* sysCode;
    } cases[] = {
        {"LuckyScratch", "cash"},    {"Openbox__float", "coin"}, {"Openbox__offline", "coin"},
        {"Openbox__bubble", "coin"}, {"Openbox__popup", "coin"}, {"Achievement", "coin"},
    };
    for (const Case& c : cases) {
        const std::string header = HeaderOf(Login(std::string("device-") + c.gameCode));
        const std::string body = json{{"gameCode", c.gameCode}}.dump();
        const bool achievement = S(c.gameCode) == "Achievement";
        if (achievement) {
            ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, c.gameCode), header).code(), 0);
        }
        const Reply paid =
            Post(achievement ? S(api::kAchievementReachPath) : S(api::kBoxClaimPath), body, header);
        ASSERT_EQ(paid.code(), 0) << c.gameCode;
        EXPECT_EQ(paid.data().at("award").at("doubles"), 1) << c.gameCode << ": the view offers the video";
        const double amount = paid.data().at("award").at("amount");
        double rebated = 0;
        if (achievement) {
            // The video the step needed is paid out by its rebate.
            const Reply rebate = Post(S(api::kAdRebatePath), "{}", header);
            ASSERT_EQ(rebate.code(), 0) << rebate.body;
            rebated = rebate.data().at(S(api::kRebateAddCoin));
        }
        const double coinsBefore = Coins(header, c.sysCode);

        EXPECT_EQ(Post(doublePath, body, header).code(), api::kNothingDue) << c.gameCode << ": no video";
        EXPECT_EQ(Coins(header, c.sysCode), coinsBefore) << c.gameCode;

        ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, "Settlement"), header).code(), 0);
        const Reply doubled = Post(doublePath, body, header);
        ASSERT_EQ(doubled.code(), 0) << c.gameCode << " " << doubled.body;
        EXPECT_EQ(doubled.data().at("award").at("amount"), amount) << c.gameCode;
        // Doubled before, with no video left: refused as doubled.
        EXPECT_EQ(Post(doublePath, body, header).code(), api::kAlreadyDoubled) << c.gameCode;
        EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), api::kNothingDue)
            << c.gameCode << ": the video paid the double";
        EXPECT_EQ(Coins(header, c.sysCode), 2 * amount + rebated) << c.gameCode;
    }
}

TEST_F(FeatureEndpointsTest, TheScratchCardHasOnePaidPath) {
    const std::string header = HeaderOf(Login("device-a"));
    EXPECT_EQ(Post("/game/scratch/start", kScratch, header).status, 404);
    EXPECT_EQ(Post("/game/scratch/claim", kScratch, header).status, 404);
    ASSERT_EQ(Post(S(api::kBoxClaimPath), kScratch, header).code(), 0);
    EXPECT_EQ(Post(S(api::kBoxClaimPath), kScratch, header).code(), api::kBoxTooSoon)
        << "one card per interval";
}

TEST_F(FeatureEndpointsTest, ForgedRequestsAreRefusedAndChangeNothing) {
    const std::string header = HeaderOf(Login("device-a"));
    ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, ""), header).code(), 0);
    json forged = json::parse(header);
    forged["sign"] = "0000";
    struct Case {
        const char* name;
        std::string path, body, header;
        int code;
    } cases[] = {
        {"rebate with a forged signature", S(api::kAdRebatePath), "{}", forged.dump(), api::kBadSignature},
        {"step with a forged signature", S(api::kAchievementReachPath), kAchievement, forged.dump(),
         api::kBadSignature},
        {"step of another game", S(api::kAchievementReachPath), R"({"gameCode":"Slot"})", header,
         api::kMalformedBody},
        {"watched without the ad network's report", S(api::kAdWatchedPath), R"({"placement":"x"})", header,
         api::kBadAdReport},
    };
    for (const Case& c : cases) EXPECT_EQ(Post(c.path, c.body, c.header).code(), c.code) << c.name;
    EXPECT_EQ(Coins(header), 0);
    // The video is still there to rebate.
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), 0);
}

TEST_F(FeatureEndpointsTest, ARebateAsksForAFreshlySignedHeader) {
    const std::string header = HeaderOf(Login("device-a"));
    ASSERT_EQ(Post(S(api::kAdWatchedPath), Watched(header, ""), header).code(), 0);
    const json current = json::parse(header);
    // Signed right, long ago.
    const json old =
        reward_server::RequestSigner::MakeHeader(current.at("deviceId"), current.at("token"), 1000, Secret());
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", old.dump()).code(), api::kExpired);
    EXPECT_EQ(Post(S(api::kAdRebatePath), "{}", header).code(), 0);
}

TEST_F(FeatureEndpointsTest, TheRatingPromptAnswersASignedInPlayer) {
    EXPECT_EQ(Post(S(api::kRatePromptPath), "null").code(), api::kMissingHeader);
    EXPECT_EQ(Post(S(api::kRatePromptPath), "null", HeaderOf(Login("device-a"))).code(), 0);
}

}  // namespace
}  // namespace reward_test
