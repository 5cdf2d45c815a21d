/*
 * Checks the box claims and the doubling of a claim over HTTP against a running server. A claim
 * pays a fixed amount and then blocks its box for an interval; a double pays the same amount once
 * more and uses up one reported settlement video. The tests therefore go in the order claim,
 * watch, double, and follow each refusal with a look at the balances. A rebate request serves as a
 * probe for whether a watched video is still unspent.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "tests/reward/server/RewardServerFixture.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
using nlohmann::json;

const std::string kClaim(api::kBoxClaimPath);
const std::string kDouble(api::kDoubleRewardPath);
const std::string kWatched(api::kAdWatchedPath);
const std::string kRebate(api::kAdRebatePath);

// The same body serves a claim and a double, since both name only the box and leave the amount to
// the server.
std::string Code(const std::string& gameCode) {
    return json{{std::string(api::kGameCode), gameCode}}.dump();
}

TEST_F(RewardServerTest, EachBoxIsClaimedThenWaitsItsInterval) {
    const std::string header = HeaderOf(Login("device-a"));
    // The amounts and interstitial flags are the server's own rules; the client sends nothing but
    // the game code.
    struct Case {
        std::string gameCode;
        std::string sysCode;
        double amount;
        int interstitial;
    };
    const Case cases[] = {
        {"Openbox__float", "coin", 50, 0},   {"Openbox__offline", "coin", 200, 0},
        {"Openbox__bubble", "coin", 100, 1}, {"Openbox__popup", "coin", 100, 1},
        {"LuckyScratch", "cash", 0.1, 0},
    };
    double coins = 0;
    for (const Case& c : cases) {
        // Four boxes pay into the same coin balance, so the expected value is taken relative to
        // it. The third, Openbox__bubble, finds 250 and must leave 350.
        const double before = Coins(header, c.sysCode);
        const Reply first = Post(kClaim, Code(c.gameCode), header);
        ASSERT_EQ(first.code(), 0) << c.gameCode << " " << first.body;
        EXPECT_EQ(first.data().at("award").at("amount"), c.amount);
        EXPECT_EQ(first.data().at("award").at("sysCode"), c.sysCode);
        // One doubling is still open after a claim; the answer to the double itself reports 0.
        EXPECT_EQ(first.data().at("award").at("doubles"), 1);
        EXPECT_DOUBLE_EQ(first.data().at("userCoin").at("coin").get<double>(), before + c.amount);
        EXPECT_EQ(first.data().at("ads").at("currentLevel"), 1);
        EXPECT_EQ(first.data().at("ads").at("interstitial"), c.interstitial);
        if (c.sysCode == "coin") coins += c.amount;

        // Sent right after the first claim, so the box is still inside its interval.
        const Reply again = Post(kClaim, Code(c.gameCode), header);
        EXPECT_EQ(again.code(), api::kBoxTooSoon) << c.gameCode;
        EXPECT_DOUBLE_EQ(Coins(header, c.sysCode), before + c.amount) << c.gameCode;
    }
    // The four coin boxes come to 450. The scratch card's 0.1 goes to cash and must not appear
    // here.
    EXPECT_EQ(Coins(header), coins);
}

TEST_F(RewardServerTest, RefusedBoxAndDoubleRequestsChangeNothing) {
    const std::string header = HeaderOf(Login("device-a"));
    // A valid header with only its signature replaced, so nothing else can cause the refusal.
    json forged = json::parse(header);
    forged[std::string(api::kHeaderSign)] = "0123456789abcdef0123456789abcdef";
    struct Case {
        std::string path;
        std::string body;
        std::optional<std::string> header;
        int code;
    };
    // The double of a known box is refused because this account has claimed nothing yet; the cases
    // must therefore not include a claim that succeeds.
    const Case cases[] = {
        {kClaim, Code("Openbox__popup"), std::nullopt, api::kMissingHeader},
        {kClaim, Code("Openbox__popup"), forged.dump(), api::kBadSignature},
        {kDouble, Code("Openbox__popup"), forged.dump(), api::kBadSignature},
        {kClaim, Code("Openbox__gold"), header, api::kUnknownGameCode},
        {kClaim, "{}", header, api::kMalformedBody},
        {kClaim, json{{"gameCode", 7}}.dump(), header, api::kMalformedBody},
        {kClaim, "not json", header, api::kMalformedBody},
        {kDouble, Code("Openbox__popup"), header, api::kNothingToDouble},
        {kDouble, "{}", header, api::kMalformedBody},
    };
    for (const Case& c : cases) {
        const Reply r = Post(c.path, c.body, c.header);
        EXPECT_EQ(r.code(), c.code) << c.path << " " << c.body;
    }
    // A fresh account starts at zero in both systems, so any amount here would come from a refused
    // request.
    EXPECT_EQ(Coins(header), 0);
    EXPECT_EQ(Coins(header, "cash"), 0);
}

TEST_F(RewardServerTest, TheSettlementDoublesTheLastClaimOnce) {
    const std::string header = HeaderOf(Login("device-a"));
    const std::string other = HeaderOf(Login("device-b"));
    ASSERT_EQ(Post(kClaim, Code("Openbox__popup"), header).code(), 0);
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    // The second account has watched a video too, so its double can be refused only for want of a
    // claim of its own.
    ASSERT_EQ(Post(kWatched, Watched(other, "Settlement"), other).code(), 0);

    EXPECT_EQ(Post(kDouble, Code("Openbox__popup"), other).code(), api::kNothingToDouble)
        << "another account's claim";
    const Reply doubled = Post(kDouble, Code("Openbox__popup"), header);
    ASSERT_EQ(doubled.code(), 0) << doubled.body;
    // The award is the added part, not the new total: 100 from the claim and 100 from the double
    // make the 200 checked below.
    EXPECT_EQ(doubled.data().at("award").at("amount"), 100);
    EXPECT_EQ(doubled.data().at("award").at("doubles"), 0);
    EXPECT_EQ(doubled.data().at("userCoin").at("coin"), 200);

    const Reply again = Post(kDouble, Code("Openbox__popup"), header);
    // No new video was reported, yet the answer is that the claim is already doubled, so that
    // check has to come before the one for a video.
    EXPECT_EQ(again.code(), api::kAlreadyDoubled);
    EXPECT_EQ(again.json.value("message", ""), api::kAlreadyDoubledMessage);
    EXPECT_EQ(Coins(header), 200);
    EXPECT_EQ(Coins(other), 0);
    // The rebate is paid only if a counted video is left, so this shows the refused double did not
    // use it up.
    EXPECT_EQ(Post(kRebate, "{}", other).code(), 0) << "the refused double kept the other's video";
}

TEST_F(RewardServerTest, ARestartKeepsBoxBalancesClaimsAndDoubles) {
    const std::string header = HeaderOf(Login("device-a"));
    ASSERT_EQ(Post(kClaim, Code("Openbox__bubble"), header).code(), 0);
    ASSERT_EQ(Post(kWatched, Watched(header, "Settlement"), header).code(), 0);
    ASSERT_EQ(Post(kDouble, Code("Openbox__bubble"), header).code(), 0);
    ASSERT_EQ(Post(kClaim, Code("LuckyScratch"), header).code(), 0);
    // From here on the answers must come from the file. The header made before the restart is used
    // again, so the token and the signing secret have to survive as well.
    StartServer();
    EXPECT_EQ(Coins(header), 200);
    EXPECT_DOUBLE_EQ(Coins(header, "cash"), 0.1);
    EXPECT_EQ(Post(kDouble, Code("Openbox__bubble"), header).code(), api::kAlreadyDoubled);
    // The interval keeps running across a restart, so restarting does not open the box early.
    EXPECT_EQ(Post(kClaim, Code("Openbox__bubble"), header).code(), api::kBoxTooSoon);
    EXPECT_EQ(Coins(header), 200);
    EXPECT_EQ(Post(kRebate, "{}", header).code(), api::kNothingDue) << "the double spent the video";
}

}  // namespace
}  // namespace reward_test
