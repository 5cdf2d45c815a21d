// The rating prompt: every signed-in player may be asked; each ask is
// counted in the ledger (for nothing).

#include <string>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;

RewardService::Outcome RewardService::RatePrompt(const Account& account, const nlohmann::json&) {
    const std::string sys(grants::kCoinSystem);
    std::int64_t asked = 0;
    const StoreStatus status = store_.Transact("counting a rating prompt", [&](StoreTx& tx) {
        tx.Book(account.userId, sys, "rate_prompt", "rating prompt", 0, "rating prompt", grants::Now());
        asked = tx.CountBookings(account.userId, sys, "rate_prompt");
    });
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    return {api::kOk, {}, {{"asked", asked}}};
}

}  // namespace reward_server
