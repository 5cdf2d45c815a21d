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

constexpr const char* kGameCode = "Achievement";
constexpr const char* kStepCode = "achievement";
constexpr const char* kWatchedCode = "ad_watched";
constexpr const char* kDoubleCode = "achievement_double";
// The coins of each step; the ladder starts again after its last step.
const std::vector<int> kScores = {100, 200, 300, 500, 800};

double StepAmount(std::int64_t level) {
    return kScores[static_cast<std::size_t>(level) % kScores.size()];
}

json AchievementRecord(std::int64_t level, const json& award, const json& userCoin) {
    return {{"award", award},
            {"userCoin", userCoin},
            {"ads", {{"currentLevel", level}, {"video", 1}}},
            {"config", {{"scores", kScores}}}};
}

}  // namespace

RewardService::Outcome RewardService::AchievementData(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    const auto level = store_.CountBookings(account.userId, sys, kStepCode);
    const auto balance = store_.GetBalance(account.userId, sys);
    if (!level.ok() || !balance.ok()) return {api::kServerError, "storage failure"};
    const std::string next = "achievement/" + std::to_string(level.value + 1);
    return {api::kOk,
            {},
            AchievementRecord(level.value, grants::Award(next, StepAmount(level.value), 2),
                              grants::UserCoin(account, balance.value))};
}

RewardService::Outcome RewardService::AchievementReach(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    const auto level = store_.CountBookings(account.userId, sys, kStepCode);
    const auto watched = store_.CountBookings(account.userId, sys, kWatchedCode);
    if (!level.ok() || !watched.ok()) return {api::kServerError, "storage failure"};
    if (level.value >= watched.value) return {api::kNothingDue, "no achievement step is due"};
    const std::string id = "achievement/" + std::to_string(level.value + 1);
    const double amount = StepAmount(level.value);
    const auto claimed = store_.Claim(account.userId, id, sys, kStepCode, amount, grants::Now());
    if (claimed.status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "step already claimed"};
    if (!claimed.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            AchievementRecord(level.value + 1, grants::Award(id, amount, 2),
                              grants::UserCoin(account, claimed.value.balance))};
}

bool RewardService::IsAchievement(const json& body) {
    return grants::HasGameCode(body, kGameCode);
}

RewardService::Outcome RewardService::AchievementDouble(const Account& account) {
    const std::string sys(grants::kCoinSystem);
    const auto level = store_.CountBookings(account.userId, sys, kStepCode);
    if (!level.ok()) return {api::kServerError, "storage failure"};
    if (level.value < 1) return {api::kNothingToDouble, "no achievement step to double"};
    const std::string id = "double:achievement/" + std::to_string(level.value);
    const double amount = StepAmount(level.value - 1);
    const auto claimed = store_.Claim(account.userId, id, sys, kDoubleCode, amount, grants::Now());
    if (claimed.status == StoreStatus::AlreadyClaimed)
        return {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
    if (!claimed.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            {{"award", grants::Award(id, amount, 0)},
             {"userCoin", grants::UserCoin(account, claimed.value.balance)}}};
}

}  // namespace reward_server
