// The achievement: a ladder of score steps climbed one step per watched
// video; each step's reward is claimed once.

#include <string>
#include <vector>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// Game code a request body must carry to address the ladder; the ledger counts use the separate
// codes below.
constexpr const char* kGameCode = "Achievement";
// The ladder's position is stored nowhere else: it is the number of ledger bookings under this
// code, so whatever is booked under it moves the account up.
constexpr const char* kStepCode = "achievement";
constexpr const char* kWatchedCode = "ad_watched";
constexpr const char* kDoubleCode = "achievement_double";
// The coins of each step; the ladder starts again after its last step.
const std::vector<int> kScores = {100, 200, 300, 500, 800};

// `level` counts from 0 and must not be negative. Level 2 pays 300; level 5 wraps (5 % 5 = 0) and
// pays 100 again.
double StepAmount(std::int64_t level) {
    return kScores[static_cast<std::size_t>(level) % kScores.size()];
}

// `level` is the number of steps already booked, while `award` is whatever step the caller
// describes: the next one in AchievementData, the one just paid in AchievementReach.
json AchievementRecord(std::int64_t level, const json& award, const json& userCoin) {
    return {{"award", award},
            {"userCoin", userCoin},
            {"ads", {{"currentLevel", level}, {"video", 1}}},
            {"config", {{"scores", kScores}}}};
}

}  // namespace

// Previews without booking anything. With 2 steps booked it answers "achievement/3" and 300, the
// same key and amount AchievementReach would then book.
RewardService::Outcome RewardService::AchievementData(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    const auto level = store_.CountBookings(account.userId, sys, kStepCode);
    const auto balance = store_.GetBalance(account.userId, sys);
    if (!level.ok() || !balance.ok()) return {api::kServerError, "storage failure"};
    const std::string next = "achievement/" + std::to_string(level.value + 1);
    return {api::kOk,
            {},
            AchievementRecord(level.value, grants::Award(next, StepAmount(level.value), 1),
                              grants::UserCoin(account, balance.value))};
}

RewardService::Outcome RewardService::AchievementReach(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    // Stays -1 when the callback returns early, which is how "nothing due" is told from a paid
    // step once the transaction has ended.
    std::int64_t level = -1;
    Booking booked;
    const StoreStatus status = store_.Transact("reaching an achievement step", [&](StoreTx& tx) {
        // Both counts and the grant share one transaction, so the step paid is the one the counts
        // allowed. With 2 steps and 2 videos nothing is due; a third video frees step 3.
        const std::int64_t reached = tx.CountBookings(account.userId, sys, kStepCode);
        if (reached >= tx.CountBookings(account.userId, sys, kWatchedCode)) return;
        level = reached;
        // The key counts from 1 and the amount from 0: level 2 books "achievement/3" for 300.
        booked = tx.Grant(account.userId, "achievement/" + std::to_string(level + 1), sys, kStepCode,
                          StepAmount(level), "achievement step", grants::Now());
    });
    // The status goes first, because `level` is set before the grant and says nothing about
    // whether the grant succeeded.
    if (status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "step already claimed"};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (level < 0) return {api::kNothingDue, "no achievement step is due"};
    const std::string id = "achievement/" + std::to_string(level + 1);
    const double amount = StepAmount(level);
    // The booking raised the count, so the reply's current level is `level + 1`.
    return {
        api::kOk,
        {},
        AchievementRecord(level + 1, grants::Award(id, amount, 1), grants::UserCoin(account, booked.balance)),
        true,
        amount};
}

// The game code is private to this source file, so callers elsewhere ask here whether a body means
// the ladder.
bool RewardService::IsAchievement(const json& body) {
    return grants::HasGameCode(body, kGameCode);
}

// Doubles the latest booked step only. The key carries the step number, so a second try on the
// same step ends as AlreadyClaimed, and an older step can't be doubled once a newer one is booked.
RewardService::Outcome RewardService::AchievementDouble(const Account& account) {
    const std::string sys(grants::kCoinSystem);
    std::int64_t level = 0;
    Booking booked;
    const StoreStatus status = store_.Transact("doubling an achievement step", [&](StoreTx& tx) {
        level = tx.CountBookings(account.userId, sys, kStepCode);
        if (level < 1) return;
        // Booked under its own coin code so that a double doesn't count as a step. With 6 steps
        // booked it pays StepAmount(5), which is 100.
        booked = tx.Grant(account.userId, "double:achievement/" + std::to_string(level), sys, kDoubleCode,
                          StepAmount(level - 1), "achievement double", grants::Now());
    });
    if (status == StoreStatus::AlreadyClaimed)
        return {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (level < 1) return {api::kNothingToDouble, "no achievement step to double"};
    const std::string id = "double:achievement/" + std::to_string(level);
    const double amount = StepAmount(level - 1);
    return {
        api::kOk,
        {},
        {{"award", grants::Award(id, amount, 0)}, {"userCoin", grants::UserCoin(account, booked.balance)}},
        true,
        amount};
}

}  // namespace reward_server
