/*
 * Decides and books gift-box claims and their doubles in the ledger. Each method does its checks
 * and writes inside a single RewardStore transaction and carries the result out through captured
 * locals. A refusal is a plain return from the callback, so it is read only after the
 * transaction's own status.
 */
#include "apps/reward-server/BoxStore.h"

namespace reward_server {

BoxStore::BoxStore(RewardStore& money) : money_(money) {}

BoxResult<BoxClaim> BoxStore::Claim(std::int64_t userId, const std::string& gameCode, const BoxRule& rule,
                                    std::int64_t nowSeconds, const std::string& day,
                                    const std::string& nowText) {
    BoxClaim claim;
    BoxStatus refusal = BoxStatus::Ok;
    const StoreStatus status = money_.Transact("claiming a box", [&](StoreTx& tx) {
        const std::int64_t count = tx.BoxClaimsOn(userId, gameCode, day);
        const auto last = tx.LastBoxClaimAt(userId, gameCode);
        // The daily limit is tested before the interval, so a claim that breaks both answers
        // AtLimit.
        if (count >= rule.levelMax) {
            refusal = BoxStatus::AtLimit;
            return;
        }
        // The first claim has no earlier time and skips this. With an interval of 60 and a last
        // claim at 1000, 1059 is refused and 1060 passes; the day plays no part, so the wait runs
        // on over midnight.
        if (last && nowSeconds - *last < rule.lockInterval) {
            refusal = BoxStatus::TooSoon;
            return;
        }
        claim.claimsToday = count + 1;
        // The row comes first because its id makes the award key: claim 17 is booked as "box:17".
        claim.claimId = tx.AddBoxClaim(userId, gameCode, day, nowSeconds, rule.sysCode, rule.amount);
        claim.booking = tx.Grant(userId, "box:" + std::to_string(claim.claimId), rule.sysCode, gameCode,
                                 rule.amount, "gift box", nowText);
    });
    // An empty result has the status Failed.
    if (status != StoreStatus::Ok) return {};
    if (refusal != BoxStatus::Ok) return {refusal, {}};
    return {BoxStatus::Ok, claim};
}

BoxResult<BoxDouble> BoxStore::DoubleLast(std::int64_t userId, const std::string& gameCode,
                                          const std::string& nowText) {
    BoxDouble twice;
    bool found = false;
    const StoreStatus status = money_.Transact("doubling a box", [&](StoreTx& tx) {
        const auto last = tx.LastBoxClaim(userId, gameCode);
        if (!last) return;
        found = true;
        twice.claimId = last->claimId;
        twice.sysCode = last->sysCode;
        // The amount stored with the claim is paid, so a later rule change doesn't alter the
        // double.
        twice.amount = last->amount;
        twice.booking = tx.Grant(userId, "double:" + std::to_string(last->claimId), last->sysCode, gameCode,
                                 last->amount, "gift box double", nowText);
    });
    if (status == StoreStatus::AlreadyClaimed) return {BoxStatus::AlreadyDoubled, {}};
    if (status != StoreStatus::Ok) return {};
    if (!found) return {BoxStatus::NothingToDouble, {}};
    return {BoxStatus::Ok, twice};
}

}  // namespace reward_server
