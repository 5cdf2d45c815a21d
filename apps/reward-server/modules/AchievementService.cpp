/*
 * Pays coins for steps of a ladder whose position is not kept as a number of its own: it is the
 * count of the account's bookings under kStepCode. Reach compares that count with the watched
 * videos booked by AdWatchService and pays the next step while videos are ahead. Data shows the
 * same next step without booking anything, and Double pays the latest claimed step a second time.
 * Reach and Double count and book inside one store transaction and turn its status into a reply
 * afterwards.
 */
#include "apps/reward-server/modules/AchievementService.h"

#include <string>
#include <vector>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RequestFields.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

constexpr const char* kGameCode = "Achievement";
// Counting bookings under this code gives the level, so a changed text would put every account
// back at the first step.
constexpr const char* kStepCode = "achievement";
// Kept apart from kStepCode, as a double booked under that code would count as a climbed step.
constexpr const char* kDoubleCode = "achievement_double";
// The coins of each step; the ladder starts again after its last step.
const std::vector<int> kScores = {100, 200, 300, 500, 800};

// Takes the number of steps already claimed, zero or more, and gives the coins of the one after
// it. Level 0 gives 100, level 4 gives 800, and level 5 wraps round to 100.
double StepAmount(std::int64_t level) {
    return kScores[static_cast<std::size_t>(level) % kScores.size()];
}

json AchievementRecord(std::int64_t level, const json& award, const json& userCoin) {
    return {{"award", award},
            {"userCoin", userCoin},
            {"ads", {{"currentLevel", level}, {"video", 1}}},
            {"config", {{"scores", kScores}}}};
}

bool NamesAchievement(const json& body) {
    return fields::GameCode(body) == kGameCode;
}

}  // namespace

AchievementService::AchievementService(const ModuleContext& context) : store_(context.store) {}

std::vector<Route> AchievementService::Routes() {
    Route twice{api::kDoubleRewardPath, [this](const Call& c) { return Double(c); }};
    // BoxService registers the same path without a game code; this one marks the route as the
    // achievement's, which is why Double does not check the body's code itself.
    twice.gameCode = kGameCode;
    return {{api::kAchievementDataPath, [this](const Call& c) { return Data(c); }},
            {api::kAchievementReachPath, [this](const Call& c) { return Reach(c); }},
            twice};
}

Outcome AchievementService::Data(const Call& call) {
    const Account& account = call.account;
    if (!NamesAchievement(call.body)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    const auto level = store_.CountBookings(account.userId, sys, kStepCode);
    const auto balance = store_.GetBalance(account.userId, sys);
    if (!level.ok() || !balance.ok()) return {api::kServerError, "storage failure"};
    // Ids count from 1 while levels count from 0: after five claimed steps the next id is
    // achievement/6 and its amount is StepAmount(5), 100 coins.
    const std::string next = "achievement/" + std::to_string(level.value + 1);
    return {api::kOk,
            {},
            AchievementRecord(level.value, grants::CoinAward(next, StepAmount(level.value), 1),
                              grants::UserCoin(grants::kCoinSystem, account.deviceId, balance.value))};
}

Outcome AchievementService::Reach(const Call& call) {
    const Account& account = call.account;
    if (!NamesAchievement(call.body)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    // Stays -1 when the transaction finds nothing due. Zero could not serve for that, being the
    // level of the very first step.
    std::int64_t level = -1;
    Booking booked;
    // Both counts and the grant share one transaction, so a step is paid on the same counts it was
    // checked against.
    const StoreStatus status = store_.Transact("reaching an achievement step", [&](StoreTx& tx) {
        const std::int64_t reached = tx.CountBookings(account.userId, sys, kStepCode);
        // One step for each watched video. With 3 steps and 3 videos nothing is due; a fourth
        // video allows achievement/4, worth StepAmount(3), 500 coins.
        if (reached >= tx.CountBookings(account.userId, sys, std::string(grants::kWatchedCode))) return;
        level = reached;
        booked = tx.Grant(account.userId, "achievement/" + std::to_string(level + 1), sys, kStepCode,
                          StepAmount(level), "achievement step", clock::Now());
    });
    if (status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "step already claimed"};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    // Must follow the status checks, because a transaction that failed early also leaves level at
    // -1.
    if (level < 0) return {api::kNothingDue, "no achievement step is due"};
    const std::string id = "achievement/" + std::to_string(level + 1);
    const double amount = StepAmount(level);
    // The reply shows level + 1, since the step just paid now counts as claimed, while id and
    // amount are still those of the paid step.
    return {api::kOk,
            {},
            AchievementRecord(level + 1, grants::CoinAward(id, amount, 1),
                              grants::UserCoin(grants::kCoinSystem, account.deviceId, booked.balance)),
            true,
            amount};
}

Outcome AchievementService::Double(const Call& call) {
    const Account& account = call.account;
    const std::string sys(grants::kCoinSystem);
    std::int64_t level = 0;
    Booking booked;
    const StoreStatus status = store_.Transact("doubling an achievement step", [&](StoreTx& tx) {
        // The latest claimed step has the number level and its amount sits at level - 1. After
        // three steps the id is double:achievement/3 and the amount StepAmount(2), 300 coins.
        level = tx.CountBookings(account.userId, sys, kStepCode);
        if (level < 1) return;
        // The id is made from the step's number, so asking twice for one step repeats the id and
        // is answered as already doubled, while the next step gets a new id of its own.
        booked = grants::GrantDoubleOnVideo(tx, account.userId, "double:achievement/" + std::to_string(level),
                                            sys, kDoubleCode, StepAmount(level - 1), "achievement double",
                                            clock::Now());
    });
    if (status == StoreStatus::AlreadyClaimed)
        return {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
    if (status == grants::kNoVideoLeft) return {api::kNothingDue, std::string(grants::kNoVideoMessage)};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    // With no step claimed the transaction ends without booking and its status is Ok, so this case
    // has to be told apart by the level.
    if (level < 1) return {api::kNothingToDouble, "no achievement step to double"};
    const std::string id = "double:achievement/" + std::to_string(level);
    const double amount = StepAmount(level - 1);
    return {api::kOk,
            {},
            {{"award", grants::CoinAward(id, amount, 0)},
             {"userCoin", grants::UserCoin(grants::kCoinSystem, account.deviceId, booked.balance)}},
            true,
            amount};
}

}  // namespace reward_server
