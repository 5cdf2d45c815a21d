#include "apps/reward-server/RewardStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace reward_server {
namespace {

// Steps of the schema; step i brings version i to i + 1.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE accounts(
         user_id INTEGER PRIMARY KEY AUTOINCREMENT,
         device_id TEXT NOT NULL UNIQUE,
         access_token TEXT NOT NULL UNIQUE,
         invite_code TEXT NOT NULL UNIQUE,
         country_code TEXT NOT NULL,
         activity_channel TEXT NOT NULL,
         email TEXT NOT NULL DEFAULT '',
         ctime TEXT NOT NULL);
       CREATE TABLE balances(
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         sys_code TEXT NOT NULL,
         coin REAL NOT NULL,
         total_add REAL NOT NULL,
         PRIMARY KEY(user_id, sys_code));
       CREATE TABLE bookings(
         request_no INTEGER PRIMARY KEY AUTOINCREMENT,
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         sys_code TEXT NOT NULL,
         coin_code TEXT NOT NULL,
         backup TEXT NOT NULL,
         before_coin REAL NOT NULL,
         operate_coin REAL NOT NULL,
         actual_coin REAL NOT NULL,
         ctime TEXT NOT NULL);
       CREATE INDEX bookings_by_code ON bookings(user_id, sys_code, coin_code);
       CREATE TABLE claims(
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         award_id TEXT NOT NULL,
         request_no INTEGER NOT NULL REFERENCES bookings(request_no),
         PRIMARY KEY(user_id, award_id));
       CREATE TABLE counters(
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         name TEXT NOT NULL,
         value INTEGER NOT NULL,
         PRIMARY KEY(user_id, name));)",
};
constexpr int kKnownVersion = static_cast<int>(std::size(kMigrations));
static_assert(kKnownVersion == RewardStore::kSchemaVersion);

// Thrown inside a transaction to roll it back.
struct Abort {
    StoreStatus status;
};

}  // namespace

// The connection's prepared statements, kept for its life.
struct StatementCache {
    sqlite3* db;
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
    explicit StatementCache(sqlite3* d) : db(d) {}
    ~StatementCache() {
        for (auto& [sql, s] : prepared) sqlite3_finalize(s);
    }
};

namespace {

// One use of a cached statement: reset and unbound when done.
class Statement {
public:
    Statement(StatementCache& cache, const std::string& sql) : db_(cache.db) {
        auto& slot = cache.prepared[sql];
        if (!slot && sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr) !=
                         SQLITE_OK) {
            cache.prepared.erase(sql);
            throw Abort{StoreStatus::Failed};
        }
        s_ = slot;
    }
    ~Statement() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& Bind(const std::string& v) {
        sqlite3_bind_text(s_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(std::int64_t v) {
        sqlite3_bind_int64(s_, ++n_, v);
        return *this;
    }
    Statement& Bind(double v) {
        sqlite3_bind_double(s_, ++n_, v);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw Abort{StoreStatus::Failed};
    }
    void Run() { Step(); }
    std::string Text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, col))) : std::string();
    }
    std::int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
    double Real(int col) const { return sqlite3_column_double(s_, col); }
    std::int64_t LastId() const { return sqlite3_last_insert_rowid(db_); }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    int n_ = 0;
};

constexpr const char* kAccountColumns =
    "SELECT user_id, device_id, access_token, invite_code, country_code, activity_channel, email, ctime "
    "FROM accounts WHERE ";

Account ReadAccount(const Statement& s) {
    Account a;
    a.userId = s.Int(0);
    a.deviceId = s.Text(1);
    a.accessToken = s.Text(2);
    a.inviteCode = s.Text(3);
    a.countryCode = s.Text(4);
    a.activityChannel = s.Text(5);
    a.email = s.Text(6);
    a.ctime = s.Text(7);
    return a;
}

std::optional<Account> AccountWhere(StatementCache& db, const char* where, const std::string& value) {
    Statement s(db, std::string(kAccountColumns) + where);
    s.Bind(value);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

Balance ReadBalance(StatementCache& db, std::int64_t userId, const std::string& sysCode) {
    Statement s(db, "SELECT coin, total_add FROM balances WHERE user_id = ? AND sys_code = ?");
    s.Bind(userId).Bind(sysCode);
    if (!s.Step()) return {};
    return {s.Real(0), s.Real(1)};
}

void AddToCounter(StatementCache& db, std::int64_t userId, const std::string& name) {
    Statement s(db,
                "INSERT INTO counters(user_id, name, value) VALUES(?, ?, 1) "
                "ON CONFLICT(user_id, name) DO UPDATE SET value = value + 1");
    s.Bind(userId).Bind(name).Run();
}

Booking BookIn(StatementCache& db, std::int64_t userId, const std::string& sysCode,
               const std::string& coinCode, const std::string& backup, double delta, const std::string& now) {
    const Balance before = ReadBalance(db, userId, sysCode);
    const double after = before.coin + delta;
    if (after < 0) throw Abort{StoreStatus::Insufficient};
    Booking b;
    b.beforeCoin = before.coin;
    b.operateCoin = delta;
    b.actualCoin = after;
    b.balance = {after, before.totalAdd + (delta > 0 ? delta : 0)};
    Statement up(
        db,
        "INSERT INTO balances(user_id, sys_code, coin, total_add) VALUES(?, ?, ?, ?) "
        "ON CONFLICT(user_id, sys_code) DO UPDATE SET coin = excluded.coin, total_add = excluded.total_add");
    up.Bind(userId).Bind(sysCode).Bind(b.balance.coin).Bind(b.balance.totalAdd).Run();
    Statement ins(db,
                  "INSERT INTO bookings(user_id, sys_code, coin_code, backup, before_coin, operate_coin, "
                  "actual_coin, ctime) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    ins.Bind(userId).Bind(sysCode).Bind(coinCode).Bind(backup).Bind(b.beforeCoin).Bind(b.operateCoin);
    ins.Bind(b.actualCoin).Bind(now).Run();
    b.requestNo = ins.LastId();
    return b;
}

}  // namespace

RewardStore::RewardStore() = default;

RewardStore::~RewardStore() {
    Close();
}

void RewardStore::Close() {
    std::lock_guard lock(mutex_);
    statements_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void RewardStore::Fail(const char* what) const {
    engine::Log::Errorf("reward store {}: {} failed: {}", file_.string(), what,
                        db_ ? sqlite3_errmsg(db_) : "not open");
}

bool RewardStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    engine::Log::Errorf("reward store {}: {}", file_.string(), err ? err : "unknown error");
    sqlite3_free(err);
    return false;
}

bool RewardStore::Open(const std::filesystem::path& file, bool fullSync) {
    Close();
    std::lock_guard lock(mutex_);
    file_ = file;
    // Owner-only from the start: the file holds access tokens (SQLite gives
    // its side files the same mode).
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        Fail("opening");
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    statements_ = std::make_unique<StatementCache>(db_);
    const bool ok = Exec("PRAGMA journal_mode = WAL") && Exec("PRAGMA foreign_keys = ON") &&
                    Exec(fullSync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL") && Migrate();
    if (!ok) {
        statements_.reset();
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    return ok;
}

bool RewardStore::Migrate() {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    try {
        Statement(*statements_, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)").Run();
        int version = 0;
        {
            Statement s(*statements_, "SELECT version FROM schema_version");
            if (s.Step()) version = static_cast<int>(s.Int(0));
        }
        if (version > kKnownVersion) {
            engine::Log::Errorf("reward store {}: schema version {} is newer than this server's {}",
                                file_.string(), version, kKnownVersion);
            throw Abort{StoreStatus::Failed};
        }
        for (int v = version; v < kKnownVersion; ++v) {
            if (!Exec(kMigrations[v])) throw Abort{StoreStatus::Failed};
        }
        if (version != kKnownVersion) {
            Statement(*statements_, "DELETE FROM schema_version").Run();
            Statement s(*statements_, "INSERT INTO schema_version(version) VALUES(?)");
            s.Bind(static_cast<std::int64_t>(kKnownVersion)).Run();
            engine::Log::Infof("reward store {}: schema at version {}", file_.string(), kKnownVersion);
        }
    } catch (const Abort&) {
        Fail("migrating");
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

template <class T, class F>
StoreResult<T> RewardStore::Transaction(const char* what, F&& body) {
    std::lock_guard lock(mutex_);
    if (!db_) {
        Fail(what);
        return {};
    }
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(what);
        return {};
    }
    try {
        StoreResult<T> result{StoreStatus::Ok, body()};
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(what);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return {};
        }
        return result;
    } catch (const Abort& abort) {
        if (abort.status == StoreStatus::Failed) Fail(what);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return {abort.status, T{}};
    }
}

StoreResult<Account> RewardStore::Login(const std::string& deviceId, const std::string& countryCode,
                                        const std::string& channel, const std::string& now,
                                        const NewAccountKeys& keys) {
    return Transaction<Account>("login", [&] {
        std::optional<Account> account = AccountWhere(*statements_, "device_id = ?", deviceId);
        if (!account) {
            Statement s(*statements_,
                        "INSERT INTO accounts(device_id, access_token, invite_code, country_code, "
                        "activity_channel, ctime) VALUES(?, ?, ?, ?, ?, ?)");
            s.Bind(deviceId)
                .Bind(keys.accessToken)
                .Bind(keys.inviteCode)
                .Bind(countryCode)
                .Bind(channel)
                .Bind(now);
            s.Run();
            account = AccountWhere(*statements_, "device_id = ?", deviceId);
            if (!account) throw Abort{StoreStatus::Failed};
            account->newUser = true;
        }
        AddToCounter(*statements_, account->userId, "login");
        return *account;
    });
}

StoreResult<std::optional<Account>> RewardStore::FindByToken(const std::string& token) {
    return Transaction<std::optional<Account>>(
        "finding an account", [&] { return AccountWhere(*statements_, "access_token = ?", token); });
}

StoreResult<Balance> RewardStore::GetBalance(std::int64_t userId, const std::string& sysCode) {
    return Transaction<Balance>("reading a balance",
                                [&] { return ReadBalance(*statements_, userId, sysCode); });
}

StoreResult<Booking> RewardStore::Book(std::int64_t userId, const std::string& sysCode,
                                       const std::string& coinCode, const std::string& backup, double delta,
                                       const std::string& now) {
    return Transaction<Booking>(
        "booking", [&] { return BookIn(*statements_, userId, sysCode, coinCode, backup, delta, now); });
}

StoreResult<Booking> RewardStore::Claim(std::int64_t userId, const std::string& awardId,
                                        const std::string& sysCode, const std::string& coinCode,
                                        double amount, const std::string& now) {
    return Transaction<Booking>("claiming", [&] {
        {
            Statement s(*statements_, "SELECT 1 FROM claims WHERE user_id = ? AND award_id = ?");
            s.Bind(userId).Bind(awardId);
            if (s.Step()) throw Abort{StoreStatus::AlreadyClaimed};
        }
        Booking b = BookIn(*statements_, userId, sysCode, coinCode, "award " + awardId, amount, now);
        Statement s(*statements_, "INSERT INTO claims(user_id, award_id, request_no) VALUES(?, ?, ?)");
        s.Bind(userId).Bind(awardId).Bind(b.requestNo).Run();
        return b;
    });
}

StoreResult<std::int64_t> RewardStore::CountBookings(std::int64_t userId, const std::string& sysCode,
                                                     const std::string& coinCode) {
    return Transaction<std::int64_t>("counting bookings", [&] {
        Statement s(*statements_,
                    "SELECT COUNT(*) FROM bookings WHERE user_id = ? AND sys_code = ? AND coin_code = ?");
        s.Bind(userId).Bind(sysCode).Bind(coinCode);
        return s.Step() ? s.Int(0) : 0;
    });
}

StoreResult<Account> RewardStore::SetCountry(std::int64_t userId, const std::string& countryCode) {
    return Transaction<Account>("changing a country", [&] {
        Statement s(*statements_, "UPDATE accounts SET country_code = ? WHERE user_id = ?");
        s.Bind(countryCode).Bind(userId).Run();
        std::optional<Account> account = AccountWhere(*statements_, "user_id = ?", std::to_string(userId));
        if (!account) throw Abort{StoreStatus::Failed};
        return *account;
    });
}

StoreResult<std::int64_t> RewardStore::Counter(std::int64_t userId, const std::string& name) {
    return Transaction<std::int64_t>("reading a counter", [&] {
        Statement s(*statements_, "SELECT value FROM counters WHERE user_id = ? AND name = ?");
        s.Bind(userId).Bind(name);
        return s.Step() ? s.Int(0) : 0;
    });
}

}  // namespace reward_server
