/*
 * Records each rating prompt as a ledger entry worth 0 and answers how many the account has so
 * far. The ledger is the only state: the service keeps no counter of its own.
 */
#include "apps/reward-server/modules/RateService.h"

#include <string>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;

RateService::RateService(const ModuleContext& context) : store_(context.store) {}

std::vector<Route> RateService::Routes() {
    return {{api::kRatePromptPath, [this](const Call& c) { return Prompt(c); }}};
}

Outcome RateService::Prompt(const Call& call) {
    const Account& account = call.account;
    const std::string sys(grants::kCoinSystem);
    std::int64_t asked = 0;
    const StoreStatus status = store_.Transact("counting a rating prompt", [&](StoreTx& tx) {
        // Booked first and counted second, in one transaction, so the answer includes the present
        // ask: 1 for an account's first. The count goes by the same code the entry is booked
        // under.
        tx.Book(account.userId, sys, "rate_prompt", "rating prompt", 0, "rating prompt", clock::Now());
        asked = tx.CountBookings(account.userId, sys, "rate_prompt");
    });
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    return {api::kOk, {}, {{"asked", asked}}};
}

}  // namespace reward_server
