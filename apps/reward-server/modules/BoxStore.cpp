/*
 * Runs the checks, the row insert and the grant of a box claim inside one money_.Transact call,
 * and the double of the newest claim inside another. The lambdas answer through variables captured
 * by reference: a refusal sets or leaves a flag and returns before anything is written, while a
 * failure in the store comes back as the StoreStatus. Each method therefore looks at the
 * StoreStatus first and at its own flag second. The id of a claim's row ties the two paths
 * together, since both grant keys are built from it.
 */
#include "apps/reward-server/modules/BoxStore.h"

#include <optional>

#include "apps/reward-server/FeatureGrants.h"

namespace reward_server {
namespace {

// Version 2: the claims move to the store's connection; a row a crash left
// unpaid is dropped or, when its money was booked, marked paid.
constexpr SchemaStep kSchema[] = {
    {2, R"(CREATE TABLE IF NOT EXISTS box_claims(
         claim_id INTEGER PRIMARY KEY AUTOINCREMENT,
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         game_code TEXT NOT NULL,
         day TEXT NOT NULL,
         claimed_at INTEGER NOT NULL,
         sys_code TEXT NOT NULL,
         amount REAL NOT NULL,
         paid INTEGER NOT NULL DEFAULT 0);
       CREATE INDEX IF NOT EXISTS box_claims_by_code ON box_claims(user_id, game_code, claim_id);
       UPDATE box_claims SET paid = 1 WHERE paid = 0 AND EXISTS(
         SELECT 1 FROM claims c WHERE c.user_id = box_claims.user_id
           AND c.award_id = 'box:' || box_claims.claim_id);
       DELETE FROM box_claims WHERE paid = 0;)"},
};

// What a double needs of a claim: the id for its key, and the coin system and amount as they were
// paid, so a later change of the rules does not alter the double.
struct ClaimRow {
    std::int64_t claimId = 0;
    std::string sysCode;
    double amount = 0;
};

// The day is matched as text, so a caller must write it in the same form on each claim or the
// count starts again at 0.
std::int64_t ClaimsOn(StoreTx& tx, std::int64_t userId, const std::string& gameCode, const std::string& day) {
    StoreQuery s(tx, "SELECT COUNT(*) FROM box_claims WHERE user_id = ? AND game_code = ? AND day = ?");
    s.Bind(userId).Bind(gameCode).Bind(day);
    return s.Step() ? s.Int(0) : 0;
}

// Newest means the highest claim_id, which AUTOINCREMENT keeps growing, so a clock that was set
// back does not change which row is found. The day is not part of the query, so the interval also
// holds across midnight.
std::optional<std::int64_t> LastClaimAt(StoreTx& tx, std::int64_t userId, const std::string& gameCode) {
    StoreQuery s(tx,
                 "SELECT claimed_at FROM box_claims WHERE user_id = ? AND game_code = ? "
                 "ORDER BY claim_id DESC LIMIT 1");
    s.Bind(userId).Bind(gameCode);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

// Writes the row as paid at once because the grant follows in the same transaction; the returned
// id is needed for the grant's key.
std::int64_t AddClaim(StoreTx& tx, std::int64_t userId, const std::string& gameCode, const std::string& day,
                      std::int64_t at, const std::string& sysCode, double amount) {
    StoreQuery s(tx,
                 "INSERT INTO box_claims(user_id, game_code, day, claimed_at, sys_code, amount, paid) "
                 "VALUES(?, ?, ?, ?, ?, ?, 1)");
    s.Bind(userId).Bind(gameCode).Bind(day).Bind(at).Bind(sysCode).Bind(amount).Run();
    return s.LastId();
}

std::optional<ClaimRow> LastClaim(StoreTx& tx, std::int64_t userId, const std::string& gameCode) {
    StoreQuery s(tx,
                 "SELECT claim_id, sys_code, amount FROM box_claims WHERE user_id = ? AND game_code = ? "
                 "AND paid = 1 ORDER BY claim_id DESC LIMIT 1");
    s.Bind(userId).Bind(gameCode);
    if (!s.Step()) return std::nullopt;
    return ClaimRow{s.Int(0), s.Text(1), s.Real(2)};
}

}  // namespace

std::vector<SchemaStep> BoxStore::Schema() {
    return {std::begin(kSchema), std::end(kSchema)};
}

BoxStore::BoxStore(RewardStore& money) : money_(money) {}

BoxResult<BoxClaim> BoxStore::Claim(std::int64_t userId, const std::string& gameCode, const BoxRule& rule,
                                    std::int64_t nowSeconds, const std::string& day,
                                    const std::string& nowText) {
    BoxClaim claim;
    BoxStatus refusal = BoxStatus::Ok;
    const StoreStatus status = money_.Transact("claiming a box", [&](StoreTx& tx) {
        const std::int64_t count = ClaimsOn(tx, userId, gameCode, day);
        const auto last = LastClaimAt(tx, userId, gameCode);
        // The count excludes the claim being made: with levelMax 3 the third claim counts 2 and
        // passes, the fourth counts 3 and is refused. This check comes before the interval, so an
        // account at its limit gets AtLimit even when it is also too early.
        if (count >= rule.levelMax) {
            refusal = BoxStatus::AtLimit;
            return;
        }
        // With an interval of 60 and a last claim at 1000, 1059 is refused and 1060 passes. A
        // first claim has no last time and skips the check.
        if (last && nowSeconds - *last < rule.lockInterval) {
            refusal = BoxStatus::TooSoon;
            return;
        }
        claim.claimsToday = count + 1;
        // The row must come first, as its id names the grant: row 41 is paid under "box:41". Each
        // claim gets a fresh id, so the key does not limit how often a box is claimed; the two
        // checks above do.
        claim.claimId = AddClaim(tx, userId, gameCode, day, nowSeconds, rule.sysCode, rule.amount);
        claim.booking = tx.Grant(userId, "box:" + std::to_string(claim.claimId), rule.sysCode, gameCode,
                                 rule.amount, "gift box", nowText);
    });
    // An empty result carries BoxStatus::Failed, the default of BoxResult.
    if (status != StoreStatus::Ok) return {};
    if (refusal != BoxStatus::Ok) return {refusal, {}};
    return {BoxStatus::Ok, claim};
}

BoxResult<BoxDouble> BoxStore::DoubleLast(std::int64_t userId, const std::string& gameCode,
                                          const std::string& nowText) {
    BoxDouble twice;
    bool found = false;
    const StoreStatus status = money_.Transact("doubling a box", [&](StoreTx& tx) {
        const auto last = LastClaim(tx, userId, gameCode);
        // Leaving here still ends the transaction with Ok, so found is what tells a missing claim
        // from a paid double.
        if (!last) return;
        found = true;
        twice.claimId = last->claimId;
        twice.sysCode = last->sysCode;
        twice.amount = last->amount;
        // The key depends on the claim alone: a second double of claim 41 meets "double:41" again
        // and comes back as AlreadyClaimed. A newer claim brings a new key, and from then on the
        // older claim can no longer be reached here.
        twice.booking =
            grants::GrantDoubleOnVideo(tx, userId, "double:" + std::to_string(last->claimId), last->sysCode,
                                       gameCode, last->amount, "gift box double", nowText);
    });
    if (status == StoreStatus::AlreadyClaimed) return {BoxStatus::AlreadyDoubled, {}};
    if (status == grants::kNoVideoLeft) return {BoxStatus::NoVideo, {}};
    if (status != StoreStatus::Ok) return {};
    if (!found) return {BoxStatus::NothingToDouble, {}};
    return {BoxStatus::Ok, twice};
}

}  // namespace reward_server
