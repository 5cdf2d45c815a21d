/*
 * Pays a fixed number of coins for a watched video that has not been paid for yet. Rebate checks
 * the age of the call's signature first, then does the due check, the numbering and the grant in
 * one transaction, and turns the outcome into an answer afterwards.
 */
#include "apps/reward-server/modules/RebateService.h"

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
namespace {

constexpr double kRebateCoins = 50;

}  // namespace

RebateService::RebateService(const ModuleContext& context) : store_(context.store) {}

std::vector<Route> RebateService::Routes() {
    Route rebate{api::kAdRebatePath, [this](const Call& c) { return Rebate(c); }};
    rebate.get = true;
    return {rebate};
}

Outcome RebateService::Rebate(const Call& call) {
    const Account& account = call.account;
    // A rebate asks for a freshly signed header: an old one is not replayed.
    const std::int64_t age = clock::UnixNow() - account.signedAt;
    // The age is negative when the signer's clock runs ahead, so the limit holds in both
    // directions; an age exactly at the limit passes.
    if (age < -api::kRebateHeaderMaxAge || age > api::kRebateHeaderMaxAge)
        return {api::kExpired, "the header is not freshly signed"};
    const std::string sys(grants::kCoinSystem);
    const std::string rebateCode(grants::kRebateCode);
    Booking paid;
    Balance bonus;
    bool due = true;
    const StoreStatus status = store_.Transact("paying an ad rebate", [&](StoreTx& tx) {
        if (grants::UnpaidVideos(tx, account.userId) <= 0) {
            // Leaving here grants nothing but is no storage error, so the flag carries the reason
            // out to the check after the transaction.
            due = false;
            return;
        }
        const std::int64_t rebated = tx.CountBookings(account.userId, sys, rebateCode);
        // The claim's name is numbered from the rebates already booked: after two it is
        // "rebate/3". A number that was claimed before is reported as AlreadyClaimed instead of
        // being paid again.
        paid = tx.Grant(account.userId, "rebate/" + std::to_string(rebated + 1), sys, rebateCode,
                        kRebateCoins, "ad rebate", clock::Now());
        bonus = tx.GetBalance(account.userId, std::string(grants::kBonusSystem));
    });
    if (status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "rebate already paid"};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    // Tested after the status, since the flag means something only when the transaction went
    // through.
    if (!due) return {api::kNothingDue, "no watched video left to rebate"};
    return {api::kOk,
            {},
            {{api::kRebateAddCoin, kRebateCoins},
             {api::kRebateCoins, paid.balance.coin},
             {api::kRebateAddBonus, 0},
             {api::kRebateBonus, bonus.coin}},
            true,
            kRebateCoins};
}

}  // namespace reward_server
