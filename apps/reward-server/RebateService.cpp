// The ad ledger and its rebate: every rewarded video watched to its end is
// booked (for nothing) under its own coin code, and each one earns one
// rebate, claimed in order.

#include <string>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

constexpr const char* kWatchedCode = "ad_watched";
constexpr const char* kRebateCode = "ad_rebate";
constexpr double kRebateCoins = 50;

}  // namespace

RewardService::Outcome RewardService::AdWatched(const Account& account, const json& body) {
    const auto it = body.find("placement");
    if (it != body.end() && !it->is_string()) return {api::kMalformedBody, "placement"};
    const std::string placement = it == body.end() ? std::string() : it->get<std::string>();
    const std::string sys(grants::kCoinSystem);
    if (!store_.Book(account.userId, sys, kWatchedCode, "ad " + placement, 0, grants::Now()).ok())
        return {api::kServerError, "storage failure"};
    const auto watched = store_.CountBookings(account.userId, sys, kWatchedCode);
    if (!watched.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk, {}, {{"watched", watched.value}}};
}

RewardService::Outcome RewardService::AdRebate(const Account& account, const json&) {
    // A rebate asks for a freshly signed header: an old one is not replayed.
    const std::int64_t age = grants::UnixNow() - account.signedAt;
    if (age < -api::kRebateHeaderMaxAge || age > api::kRebateHeaderMaxAge)
        return {api::kBadSignature, "the header is not freshly signed"};
    const std::string sys(grants::kCoinSystem);
    const auto watched = store_.CountBookings(account.userId, sys, kWatchedCode);
    const auto rebated = store_.CountBookings(account.userId, sys, kRebateCode);
    if (!watched.ok() || !rebated.ok()) return {api::kServerError, "storage failure"};
    if (rebated.value >= watched.value) return {api::kNothingDue, "no watched video left to rebate"};
    const std::string awardId = "rebate/" + std::to_string(rebated.value + 1);
    const auto claimed = store_.Claim(account.userId, awardId, sys, kRebateCode, kRebateCoins, grants::Now());
    if (claimed.status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "rebate already paid"};
    if (!claimed.ok()) return {api::kServerError, "storage failure"};
    const auto bonus = store_.GetBalance(account.userId, std::string(grants::kBonusSystem));
    if (!bonus.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            {{api::kRebateAddCoin, kRebateCoins},
             {api::kRebateCoins, claimed.value.balance.coin},
             {api::kRebateAddBonus, 0},
             {api::kRebateBonus, bonus.value.coin}}};
}

}  // namespace reward_server
