/*
 * Keeps accounts, balances, bookings, claims and counters in one SQLite file. Each operation on
 * them is a body handed to Transact, and RunBatch runs it between BEGIN and COMMIT; an Abort
 * thrown on the way undoes its work and carries the status out. With group commit, callers queue
 * up and one of them commits for several, each in its own savepoint. mutex_ guards the connection
 * and its statement cache, while queueMutex_ guards only the queue and its flags. Open comes
 * first: it sets up the connection and migrates the schema, and until it succeeds each transaction
 * ends as Failed.
 */
#include "apps/reward-server/RewardStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "apps/reward-server/RouteTable.h"
#include "engine/core/Log.h"

namespace reward_server {
namespace {

// The store's own tables. Version 2: secrets become hashes (secret_hash is
// the store's SHA-256), tokens expire and bookings carry the server's reason.
constexpr SchemaStep kCoreSchema[] = {
    {1, R"(CREATE TABLE accounts(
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
         PRIMARY KEY(user_id, name));)"},
    {2, R"(ALTER TABLE accounts RENAME COLUMN access_token TO token_hash;
       UPDATE accounts SET token_hash = secret_hash(token_hash);
       ALTER TABLE accounts ADD COLUMN token_issued INTEGER NOT NULL DEFAULT 0;
       UPDATE accounts SET token_issued = CAST(strftime('%s', 'now') AS INTEGER);
       ALTER TABLE accounts ADD COLUMN device_key_hash TEXT;
       ALTER TABLE bookings ADD COLUMN reason TEXT NOT NULL DEFAULT '';
       CREATE INDEX bookings_by_reason ON bookings(user_id, sys_code, reason, ctime);)"},
};

// Thrown inside a transaction to roll it back.
struct Abort {
    // What the caller gets back. RunBatch logs Failed with SQLite's message; other values are
    // plain refusals and pass without a log line.
    StoreStatus status;
};

}  // namespace

// The connection's prepared statements, kept for its life.
struct StatementCache {
    // Borrowed, not owned: Close and Open drop the cache before they close the connection.
    sqlite3* db;
    // Keyed by the SQL text, so values belong in placeholders; a text built from values would add
    // an entry for each one. Two live queries with the same text would share one statement and
    // disturb each other.
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
    explicit StatementCache(sqlite3* d) : db(d) {}
    ~StatementCache() {
        for (auto& [sql, s] : prepared) sqlite3_finalize(s);
    }
};

StoreQuery::StoreQuery(StatementCache& cache, const std::string& sql) : db_(cache.db) {
    // A new text gets a null slot that the prepare call fills in place; a known text skips
    // preparing.
    auto& slot = cache.prepared[sql];
    if (!slot &&
        sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr) != SQLITE_OK) {
        // The null slot must go, or it would stay in the cache for a text that never compiled.
        cache.prepared.erase(sql);
        throw Abort{StoreStatus::Failed};
    }
    s_ = slot;
}

StoreQuery::~StoreQuery() {
    // Returns the statement to the cache ready for its next user. SQLite refuses to bind to a
    // statement that is still mid-run, and values from this use would otherwise linger.
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
}

StoreQuery& StoreQuery::Bind(const std::string& v) {
    // Parameters are filled from left to right, and the counter goes up first because SQLite
    // numbers them from 1. SQLITE_TRANSIENT makes SQLite copy the text, so v need not outlive the
    // call.
    sqlite3_bind_text(s_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
}

StoreQuery& StoreQuery::Bind(std::int64_t v) {
    sqlite3_bind_int64(s_, ++n_, v);
    return *this;
}

StoreQuery& StoreQuery::Bind(double v) {
    sqlite3_bind_double(s_, ++n_, v);
    return *this;
}

bool StoreQuery::Step() {
    // True means a row is ready and false that the statement has finished. Anything else, such as
    // a lock timeout or a broken constraint, throws, so callers need no error checks of their own.
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw Abort{StoreStatus::Failed};
}

std::string StoreQuery::Text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
    // A NULL column reads as an empty text. The byte count is asked for after the text, so that it
    // fits the converted form, and zero bytes inside the value are kept.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, col))) : std::string();
}

std::int64_t StoreQuery::Int(int col) const {
    return sqlite3_column_int64(s_, col);
}

double StoreQuery::Real(int col) const {
    return sqlite3_column_double(s_, col);
}

std::int64_t StoreQuery::LastId() const {
    // Belongs to the connection, not to this statement, so it must be read before another insert
    // runs.
    return sqlite3_last_insert_rowid(db_);
}

int StoreQuery::Changes() const {
    return sqlite3_changes(db_);
}

namespace {

using Statement = StoreQuery;

// ReadAccount picks these columns by position, so the order here and the indexes there must change
// together. AccountWhere appends the condition.
constexpr const char* kAccountColumns =
    "SELECT user_id, device_id, invite_code, country_code, activity_channel, email, ctime, token_issued, "
    "device_key_hash FROM accounts WHERE ";

Account ReadAccount(const Statement& s) {
    Account a;
    a.userId = s.Int(0);
    a.deviceId = s.Text(1);
    a.inviteCode = s.Text(2);
    a.countryCode = s.Text(3);
    a.activityChannel = s.Text(4);
    a.email = s.Text(5);
    a.ctime = s.Text(6);
    a.tokenIssued = s.Int(7);
    return a;
}

// secret_hash(text): the SQL face of RewardStore::HashSecret, for migrations.
void SecretHashFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string hash = RewardStore::HashSecret(
        text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[0])))
             : std::string_view());
    // Raising an SQL error makes the migration's UPDATE fail and roll back, where an empty result
    // would overwrite the tokens with nothing.
    if (hash.empty())
        sqlite3_result_error(context, "no SHA-256 digest", -1);
    else
        sqlite3_result_text(context, hash.c_str(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
}

std::optional<Account> AccountWhere(StatementCache& db, const char* where, const std::string& value) {
    // The condition is a fixed piece of SQL and only the value is bound, so each kind of lookup
    // takes one cache entry.
    Statement s(db, std::string(kAccountColumns) + where);
    s.Bind(value);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

Balance ReadBalance(StatementCache& db, std::int64_t userId, const std::string& sysCode) {
    Statement s(db, "SELECT coin, total_add FROM balances WHERE user_id = ? AND sys_code = ?");
    s.Bind(userId).Bind(sysCode);
    // A user without a row for this sysCode gets a default Balance; the row is first written by
    // Book.
    if (!s.Step()) return {};
    return {s.Real(0), s.Real(1)};
}

void AddToCounter(StatementCache& db, std::int64_t userId, const std::string& name) {
    // The first call inserts 1 and later ones add to it, so three calls leave 3, with no separate
    // read.
    Statement s(db,
                "INSERT INTO counters(user_id, name, value) VALUES(?, ?, 1) "
                "ON CONFLICT(user_id, name) DO UPDATE SET value = value + 1");
    s.Bind(userId).Bind(name).Run();
}

}  // namespace

Balance StoreTx::GetBalance(std::int64_t userId, const std::string& sysCode) {
    return ReadBalance(db_, userId, sysCode);
}

void StoreTx::Refuse(StoreStatus status) {
    // Does not return: the throw leaves the caller's body, and RunBatch undoes whatever that body
    // had written.
    throw Abort{status};
}

Booking StoreTx::Book(std::int64_t userId, const std::string& sysCode, const std::string& coinCode,
                      const std::string& backup, double delta, const std::string& reason,
                      const std::string& now) {
    StatementCache& db = db_;
    // BEGIN IMMEDIATE already holds the write lock, so no other connection can change the balance
    // between this read and the write below.
    const Balance before = ReadBalance(db, userId, sysCode);
    const double after = before.coin + delta;
    // Spending down to exactly zero is allowed: from 10, a delta of -10 leaves 0 and passes, while
    // -12 would leave -2 and is refused before anything is written.
    if (after < 0) throw Abort{StoreStatus::Insufficient};
    Booking b;
    b.beforeCoin = before.coin;
    b.operateCoin = delta;
    b.actualCoin = after;
    // The total only grows. From a coin of 10 and a total of 30, a delta of 5 gives 15 and 35,
    // while a delta of -5 gives 5 and 30.
    b.balance = {after, before.totalAdd + (delta > 0 ? delta : 0)};
    // Stores the figures computed above rather than adding in SQL, so the balance equals the
    // actual_coin of the booking written next.
    Statement up(
        db,
        "INSERT INTO balances(user_id, sys_code, coin, total_add) VALUES(?, ?, ?, ?) "
        "ON CONFLICT(user_id, sys_code) DO UPDATE SET coin = excluded.coin, total_add = excluded.total_add");
    up.Bind(userId).Bind(sysCode).Bind(b.balance.coin).Bind(b.balance.totalAdd).Run();
    Statement ins(db,
                  "INSERT INTO bookings(user_id, sys_code, coin_code, backup, before_coin, operate_coin, "
                  "actual_coin, ctime, reason) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ins.Bind(userId).Bind(sysCode).Bind(coinCode).Bind(backup).Bind(b.beforeCoin).Bind(b.operateCoin);
    ins.Bind(b.actualCoin).Bind(now).Bind(reason).Run();
    // Read right after the booking's insert, which is the connection's latest one; the balance was
    // written before it.
    b.requestNo = ins.LastId();
    return b;
}

Booking StoreTx::Grant(std::int64_t userId, const std::string& key, const std::string& sysCode,
                       const std::string& coinCode, double amount, const std::string& reason,
                       const std::string& now) {
    {
        // Looking first turns a repeat into AlreadyClaimed. Left to the primary key of claims, it
        // would surface as a storage failure. The block ends the query before the writes start.
        Statement s(db_, "SELECT 1 FROM claims WHERE user_id = ? AND award_id = ?");
        s.Bind(userId).Bind(key);
        if (s.Step()) throw Abort{StoreStatus::AlreadyClaimed};
    }
    // The booking comes before the claim because the claim's request_no refers to it and foreign
    // keys are on. The key is also kept as the booking's backup text.
    Booking b = Book(userId, sysCode, coinCode, key, amount, reason, now);
    Statement s(db_, "INSERT INTO claims(user_id, award_id, request_no) VALUES(?, ?, ?)");
    s.Bind(userId).Bind(key).Bind(b.requestNo).Run();
    return b;
}

std::int64_t StoreTx::CountBookings(std::int64_t userId, const std::string& sysCode,
                                    const std::string& coinCode) {
    Statement s(db_, "SELECT COUNT(*) FROM bookings WHERE user_id = ? AND sys_code = ? AND coin_code = ?");
    s.Bind(userId).Bind(sysCode).Bind(coinCode);
    return s.Step() ? s.Int(0) : 0;
}

double StoreTx::AddedSince(std::int64_t userId, const std::string& sysCode, const std::string& reason,
                           const std::string& since) {
    // TOTAL gives 0.0 when no row matches, where SUM would give NULL. Spending is left out. The
    // times are compared as text, so `since` must have the same format as the stored ctime.
    Statement s(db_,
                "SELECT TOTAL(operate_coin) FROM bookings WHERE user_id = ? AND sys_code = ? AND reason = ? "
                "AND ctime >= ? AND operate_coin > 0");
    s.Bind(userId).Bind(sysCode).Bind(reason).Bind(since);
    return s.Step() ? s.Real(0) : 0;
}

std::vector<SchemaStep> RewardStore::CoreSchema() {
    return {std::begin(kCoreSchema), std::end(kCoreSchema)};
}

int RewardStore::SchemaVersion() {
    int version = 0;
    // Takes the highest number in any order of steps, and 0 when there are none.
    for (const SchemaStep& step : ServerSchema()) version = std::max(version, step.version);
    return version;
}

RewardStore::RewardStore() = default;

RewardStore::~RewardStore() {
    Close();
}

void RewardStore::Close() {
    std::lock_guard lock(mutex_);
    // The cached statements belong to the connection, so they are finalized before it closes. A
    // second Close finds both gone and does nothing.
    statements_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void RewardStore::Fail(const char* what) const {
    // SQLite keeps only the latest error of a connection, so this has to run before a ROLLBACK or
    // another call replaces the message.
    engine::Log::Errorf("reward store {}: {} failed: {}", file_.string(), what,
                        db_ ? sqlite3_errmsg(db_) : "not open");
}

bool RewardStore::Exec(const char* sql) {
    char* err = nullptr;
    // Runs all statements of the text in turn and stops at the first that fails; undoing the
    // earlier ones is up to the caller's transaction.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    engine::Log::Errorf("reward store {}: {}", file_.string(), err ? err : "unknown error");
    sqlite3_free(err);
    return false;
}

bool RewardStore::Open(const std::filesystem::path& file, bool fullSync, bool groupCommit) {
    // Close takes mutex_ itself, so it has to run before the lock below.
    Close();
    std::lock_guard lock(mutex_);
    file_ = file;
    groupCommit_ = groupCommit;
    // Owner-only from the start: the file holds access tokens (SQLite gives
    // its side files the same mode).
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Closed before SQLite opens the file: under POSIX, closing any descriptor of a file drops the
    // locks the process holds on it.
    if (fd >= 0) ::close(fd);
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        Fail("opening");
        // SQLite usually hands out a connection even when opening fails. Fail needs it for the
        // message, and it must still be closed.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    // Another connection's lock is waited for up to five seconds before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // Registered before Migrate runs, because the step to version 2 calls it.
    sqlite3_create_function(db_, "secret_hash", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            SecretHashFunction, nullptr, nullptr);
    statements_ = std::make_unique<StatementCache>(db_);
    // The order matters: SQLite ignores the foreign_keys setting inside a transaction, and Migrate
    // opens one. The first failure skips the rest.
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
    // All steps share one transaction, so the file ends at the new version or stays at its old
    // one. Taking the write lock at once keeps two processes from migrating the same file
    // together.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    try {
        Statement(*statements_, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)").Run();
        int version = 0;
        {
            Statement s(*statements_, "SELECT version FROM schema_version");
            // A new file has no row here and counts as version 0, so it runs through every step.
            if (s.Step()) version = static_cast<int>(s.Int(0));
        }
        const std::vector<SchemaStep> steps = ServerSchema();
        const int known = SchemaVersion();
        // A file from a newer server is refused and left unchanged.
        if (version > known) {
            engine::Log::Errorf("reward store {}: schema version {} is newer than this server's {}",
                                file_.string(), version, known);
            throw Abort{StoreStatus::Failed};
        }
        // Versions are applied in rising order whatever the order of the list, and steps that
        // share a version run in list order. A file at 1 with 2 known runs only the steps of
        // version 2.
        for (int v = version + 1; v <= known; ++v)
            for (const SchemaStep& step : steps)
                if (step.version == v && !Exec(step.sql)) throw Abort{StoreStatus::Failed};
        if (version != known) {
            // The old row is removed first, so that the table holds a single version.
            Statement(*statements_, "DELETE FROM schema_version").Run();
            Statement s(*statements_, "INSERT INTO schema_version(version) VALUES(?)");
            s.Bind(static_cast<std::int64_t>(known)).Run();
            engine::Log::Infof("reward store {}: schema at version {}", file_.string(), known);
        }
    } catch (const Abort&) {
        // Logged before the rollback, which would replace SQLite's error message.
        Fail("migrating");
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

std::string RewardStore::HashSecret(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty result means that the digest failed; otherwise SHA-256 gives 64 lower-case hex
    // digits.
    if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: a byte of 0xA7 becomes "a7".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

struct RewardStore::Pending {
    // A Pending lives on the stack of its Transact call and only points to the text and the body.
    // Both stay valid because that call does not return before the batch is done.
    const char* what;
    const std::function<void(StoreTx&)>* body;
    // Starts as Failed, so a request whose body never ran reports failure.
    StoreStatus status = StoreStatus::Failed;
    bool done = false;
};

void RewardStore::RunBatch(const std::vector<Pending*>& batch) {
    // The caller holds mutex_ and passes at least one request. If no transaction can begin, or the
    // store is not open, all requests keep their initial Failed.
    if (!db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        for (Pending* p : batch) Fail(p->what);
        return;
    }
    const bool alone = batch.size() == 1;
    for (Pending* p : batch) {
        // One request alone needs no savepoint: the transaction is its own.
        if (!alone && sqlite3_exec(db_, "SAVEPOINT one_grant", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(p->what);
            continue;
        }
        try {
            StoreTx tx(*statements_);
            (*p->body)(tx);
            // Only provisional: a failing COMMIT below turns it back into Failed.
            p->status = StoreStatus::Ok;
        } catch (const Abort& abort) {
            if (abort.status == StoreStatus::Failed) Fail(p->what);
            p->status = abort.status;
        } catch (const std::exception& e) {
            engine::Log::Errorf("reward store {}: {} failed: {}", file_.string(), p->what, e.what());
            p->status = StoreStatus::Failed;
        }
        // A lone request has no savepoint to undo or release; its rollback follows the loop.
        if (alone) break;
        // ROLLBACK TO undoes the work but leaves the savepoint open, so the RELEASE runs in either
        // case. If the second of three requests is refused, the first and third still commit.
        if (p->status != StoreStatus::Ok)
            sqlite3_exec(db_, "ROLLBACK TO one_grant", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "RELEASE one_grant", nullptr, nullptr, nullptr);
    }
    if (alone && batch.front()->status != StoreStatus::Ok) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(batch.front()->what);
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Requests that were refused keep their own status, since nothing of theirs was to be
        // committed.
        for (Pending* p : batch)
            if (p->status == StoreStatus::Ok) p->status = StoreStatus::Failed;
    }
}

StoreStatus RewardStore::Transact(const char* what, const std::function<void(StoreTx&)>& body) {
    // The body must not call Transact again, because mutex_ is held while it runs. Under group
    // commit it may run on another caller's thread, while its own caller waits here.
    Pending pending{what, &body};
    if (!groupCommit_) {
        std::lock_guard lock(mutex_);
        RunBatch({&pending});
        return pending.status;
    }
    // The first caller to find no leader runs everything queued so far as
    // one batch; the others wait for its commit and one of them leads next.
    std::unique_lock queue(queueMutex_);
    queue_.push_back(&pending);
    while (!pending.done) {
        if (leading_) {
            queueDone_.wait(queue);
            continue;
        }
        leading_ = true;
        // Takes the whole queue, this caller's request included, since it is neither done nor in
        // another batch. Requests that arrive later go into the next batch.
        const std::vector<Pending*> batch = std::exchange(queue_, {});
        // Released during the commit so that others can queue up meanwhile; their requests then
        // share one commit.
        queue.unlock();
        {
            std::lock_guard lock(mutex_);
            RunBatch(batch);
        }
        queue.lock();
        leading_ = false;
        // Set under queueMutex_: once that is released, a waiter may return and its Pending is
        // gone, so the batch is not touched afterwards.
        for (Pending* p : batch) p->done = true;
        // Wakes all waiters: those of this batch return, and one of the others takes the lead.
        queueDone_.notify_all();
    }
    return pending.status;
}

namespace {

// One value made inside one transaction.
template <class T, class F>
StoreResult<T> Single(RewardStore& store, const char* what, F&& make) {
    StoreResult<T> result;
    result.status = store.Transact(what, [&](StoreTx& tx) { result.value = make(tx); });
    // The body may have set a value before the commit failed, and a result that was not stored
    // must not reach the caller.
    if (!result.ok()) result.value = T{};
    return result;
}

}  // namespace

StoreResult<Account> RewardStore::Login(const LoginRecord& login) {
    StoreResult<Account> result;
    result.status = Transact("login", [&](StoreTx&) {
        StatementCache& db = *statements_;
        std::optional<Account> account = AccountWhere(db, "device_id = ?", login.deviceId);
        if (!account) {
            Statement s(
                db,
                "INSERT INTO accounts(device_id, token_hash, invite_code, country_code, "
                "activity_channel, ctime, token_issued, device_key_hash) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
            s.Bind(login.deviceId)
                .Bind(login.tokenHash)
                .Bind(login.inviteCode)
                .Bind(login.countryCode)
                .Bind(login.channel)
                .Bind(login.now)
                .Bind(login.nowSeconds)
                .Bind(login.deviceKeyHash);
            s.Run();
            // Read back to pick up the new user_id and the columns filled by defaults.
            account = AccountWhere(db, "device_id = ?", login.deviceId);
            if (!account) throw Abort{StoreStatus::Failed};
            account->newUser = true;
        } else {
            std::string registered;
            {
                Statement k(db, "SELECT device_key_hash FROM accounts WHERE user_id = ?");
                k.Bind(account->userId);
                if (k.Step()) registered = k.Text(0);
            }
            // An account made before device keys registers the first one it is shown.
            if (!registered.empty() && registered != login.deviceKeyHash)
                throw Abort{StoreStatus::BadDeviceKey};
            // The new hash replaces the old one, so an earlier token stops working and its
            // lifetime starts afresh. The country and channel of an existing account stay as
            // stored.
            Statement u(db,
                        "UPDATE accounts SET token_hash = ?, token_issued = ?, device_key_hash = ? "
                        "WHERE user_id = ?");
            u.Bind(login.tokenHash)
                .Bind(login.nowSeconds)
                .Bind(login.deviceKeyHash)
                .Bind(account->userId)
                .Run();
        }
        // The account was read before the update, so the new time is set by hand.
        account->tokenIssued = login.nowSeconds;
        // Counted in the same transaction, so a refused login leaves the counter alone.
        AddToCounter(db, account->userId, "login");
        result.value = *account;
    });
    if (!result.ok()) result.value = {};
    return result;
}

StoreResult<std::optional<Account>> RewardStore::FindByToken(const std::string& tokenHash) {
    // Ok with an empty optional means that no account has this token; a storage failure shows in
    // the status instead.
    return Single<std::optional<Account>>(*this, "finding an account", [&](StoreTx&) {
        return AccountWhere(*statements_, "token_hash = ?", tokenHash);
    });
}

StoreResult<Balance> RewardStore::GetBalance(std::int64_t userId, const std::string& sysCode) {
    return Single<Balance>(*this, "reading a balance",
                           [&](StoreTx& tx) { return tx.GetBalance(userId, sysCode); });
}

StoreResult<Booking> RewardStore::Book(std::int64_t userId, const std::string& sysCode,
                                       const std::string& coinCode, const std::string& backup, double delta,
                                       const std::string& reason, const std::string& now) {
    return Single<Booking>(*this, "booking", [&](StoreTx& tx) {
        return tx.Book(userId, sysCode, coinCode, backup, delta, reason, now);
    });
}

StoreResult<Booking> RewardStore::Claim(std::int64_t userId, const std::string& key,
                                        const std::string& sysCode, const std::string& coinCode,
                                        double amount, const std::string& now) {
    return Single<Booking>(*this, "claiming", [&](StoreTx& tx) {
        // Repeating a key for the same user gives AlreadyClaimed and books nothing.
        return tx.Grant(userId, key, sysCode, coinCode, amount, "grant", now);
    });
}

StoreResult<std::int64_t> RewardStore::CountBookings(std::int64_t userId, const std::string& sysCode,
                                                     const std::string& coinCode) {
    return Single<std::int64_t>(*this, "counting bookings",
                                [&](StoreTx& tx) { return tx.CountBookings(userId, sysCode, coinCode); });
}

StoreResult<Account> RewardStore::SetCountry(std::int64_t userId, const std::string& countryCode) {
    return Single<Account>(*this, "changing a country", [&](StoreTx&) {
        Statement s(*statements_, "UPDATE accounts SET country_code = ? WHERE user_id = ?");
        s.Bind(countryCode).Bind(userId).Run();
        // The id is bound as text, but the column's integer affinity makes SQLite compare it as a
        // number.
        std::optional<Account> account = AccountWhere(*statements_, "user_id = ?", std::to_string(userId));
        // For an unknown user the UPDATE changes no row without an error, so this read is what
        // reveals it.
        if (!account) throw Abort{StoreStatus::Failed};
        return *account;
    });
}

StoreResult<std::int64_t> RewardStore::Counter(std::int64_t userId, const std::string& name) {
    return Single<std::int64_t>(*this, "reading a counter", [&](StoreTx&) -> std::int64_t {
        Statement s(*statements_, "SELECT value FROM counters WHERE user_id = ? AND name = ?");
        s.Bind(userId).Bind(name);
        // A counter that was never raised reads as 0.
        return s.Step() ? s.Int(0) : 0;
    });
}

}  // namespace reward_server
