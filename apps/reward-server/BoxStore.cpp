#include "apps/reward-server/BoxStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace reward_server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS box_claims(
      claim_id INTEGER PRIMARY KEY AUTOINCREMENT,
      user_id INTEGER NOT NULL REFERENCES accounts(user_id),
      game_code TEXT NOT NULL,
      day TEXT NOT NULL,
      claimed_at INTEGER NOT NULL,
      sys_code TEXT NOT NULL,
      amount REAL NOT NULL,
      paid INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS box_claims_by_code ON box_claims(user_id, game_code, claim_id);)";

// One prepared statement, finalized when done; `ok` false once a step failed.
class Query {
public:
    Query(sqlite3* db, const char* sql) { ok = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK; }
    ~Query() { sqlite3_finalize(s_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    Query& Bind(std::int64_t v) {
        if (ok) ok = sqlite3_bind_int64(s_, ++n_, v) == SQLITE_OK;
        return *this;
    }
    Query& Bind(double v) {
        if (ok) ok = sqlite3_bind_double(s_, ++n_, v) == SQLITE_OK;
        return *this;
    }
    Query& Bind(const std::string& v) {
        if (ok)
            ok = sqlite3_bind_text(s_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) ==
                 SQLITE_OK;
        return *this;
    }
    // True while a row is there.
    bool Step() {
        if (!ok) return false;
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        ok = rc == SQLITE_DONE;
        return false;
    }
    std::int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
    double Real(int col) const { return sqlite3_column_double(s_, col); }
    bool IsNull(int col) const { return sqlite3_column_type(s_, col) == SQLITE_NULL; }
    std::string Text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
        return p ? std::string(p) : std::string();
    }
    bool ok = false;

private:
    sqlite3_stmt* s_ = nullptr;
    int n_ = 0;
};

std::string ClaimAwardId(std::int64_t claimId) {
    return "box:" + std::to_string(claimId);
}

std::string DoubleAwardId(std::int64_t claimId) {
    return "double:" + std::to_string(claimId);
}

}  // namespace

BoxStore::BoxStore(RewardStore& money) : money_(money) {}

BoxStore::~BoxStore() {
    Close();
}

void BoxStore::Close() {
    std::lock_guard lock(mutex_);
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool BoxStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    engine::Log::Errorf("box store {}: {}", file_.string(), err ? err : sqlite3_errmsg(db_));
    sqlite3_free(err);
    return false;
}

bool BoxStore::Open(const std::filesystem::path& file, bool fullSync) {
    Close();
    std::lock_guard lock(mutex_);
    file_ = file;
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        engine::Log::Errorf("box store {}: cannot open: {}", file.string(), db_ ? sqlite3_errmsg(db_) : "");
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    const bool ok = Exec("PRAGMA foreign_keys = ON") &&
                    Exec(fullSync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL") &&
                    Exec(kSchema);
    if (!ok) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    return ok;
}

BoxResult<BoxClaim> BoxStore::Claim(std::int64_t userId, const std::string& gameCode, const BoxRule& rule,
                                    std::int64_t nowSeconds, const std::string& day,
                                    const std::string& nowText) {
    BoxClaim claim;
    {
        std::lock_guard lock(mutex_);
        if (!db_ || !Exec("BEGIN IMMEDIATE")) return {};
        BoxStatus refusal = BoxStatus::Ok;
        bool ok = true;
        {
            Query today(db_,
                        "SELECT COUNT(*) FROM box_claims WHERE user_id = ? AND game_code = ? AND day = ?");
            today.Bind(userId).Bind(gameCode).Bind(day);
            const std::int64_t count = today.Step() ? today.Int(0) : 0;
            Query last(db_, "SELECT MAX(claimed_at) FROM box_claims WHERE user_id = ? AND game_code = ?");
            last.Bind(userId).Bind(gameCode);
            const bool hasLast = last.Step() && !last.IsNull(0);
            ok = today.ok && last.ok;
            if (ok && count >= rule.levelMax) refusal = BoxStatus::AtLimit;
            if (ok && refusal == BoxStatus::Ok && hasLast && nowSeconds - last.Int(0) < rule.lockInterval)
                refusal = BoxStatus::TooSoon;
            claim.claimsToday = count + 1;
        }
        if (ok && refusal == BoxStatus::Ok) {
            Query ins(db_,
                      "INSERT INTO box_claims(user_id, game_code, day, claimed_at, sys_code, amount) "
                      "VALUES(?, ?, ?, ?, ?, ?)");
            ins.Bind(userId).Bind(gameCode).Bind(day).Bind(nowSeconds).Bind(rule.sysCode).Bind(rule.amount);
            ins.Step();
            ok = ins.ok;
            claim.claimId = sqlite3_last_insert_rowid(db_);
        }
        if (!ok || refusal != BoxStatus::Ok) {
            if (!ok)
                engine::Log::Errorf("box store {}: claiming failed: {}", file_.string(), sqlite3_errmsg(db_));
            Exec("ROLLBACK");
            return {ok ? refusal : BoxStatus::Failed, {}};
        }
        if (!Exec("COMMIT")) {
            Exec("ROLLBACK");
            return {};
        }
    }
    const auto booked =
        money_.Claim(userId, ClaimAwardId(claim.claimId), rule.sysCode, gameCode, rule.amount, nowText);
    std::lock_guard lock(mutex_);
    if (!booked.ok()) {
        Query del(db_, "DELETE FROM box_claims WHERE claim_id = ?");
        del.Bind(claim.claimId).Step();
        return {};
    }
    Query paid(db_, "UPDATE box_claims SET paid = 1 WHERE claim_id = ?");
    paid.Bind(claim.claimId).Step();
    if (!paid.ok)
        engine::Log::Errorf("box store {}: claim {} was booked but not marked paid: {}", file_.string(),
                            claim.claimId, sqlite3_errmsg(db_));
    claim.booking = booked.value;
    return {BoxStatus::Ok, claim};
}

BoxResult<BoxDouble> BoxStore::DoubleLast(std::int64_t userId, const std::string& gameCode,
                                          const std::string& nowText) {
    BoxDouble twice;
    {
        std::lock_guard lock(mutex_);
        if (!db_) return {};
        Query last(db_,
                   "SELECT claim_id, sys_code, amount FROM box_claims WHERE user_id = ? AND game_code = ? "
                   "AND paid = 1 ORDER BY claim_id DESC LIMIT 1");
        last.Bind(userId).Bind(gameCode);
        if (!last.Step()) return {last.ok ? BoxStatus::NothingToDouble : BoxStatus::Failed, {}};
        twice.claimId = last.Int(0);
        twice.sysCode = last.Text(1);
        twice.amount = last.Real(2);
    }
    const auto booked =
        money_.Claim(userId, DoubleAwardId(twice.claimId), twice.sysCode, gameCode, twice.amount, nowText);
    if (booked.status == StoreStatus::AlreadyClaimed) return {BoxStatus::AlreadyDoubled, {}};
    if (!booked.ok()) return {};
    twice.booking = booked.value;
    return {BoxStatus::Ok, twice};
}

}  // namespace reward_server
