#pragma once
// The reward server's SQLite file: accounts (hashes of their secrets only),
// balances per coin system, a ledger of bookings with their reasons, grants
// made once under keys the server derives, and counters; each service module
// keeps its own tables beside them (its SchemaSteps). WAL journal; each
// operation, and each check-then-write of a module, is one transaction on the
// one connection, so a refused or failed one changes nothing. Safe to call
// from several threads (behind a lock).

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace reward_server {

struct StatementCache;

struct Account {
    std::int64_t userId = 0;
    std::string deviceId;
    // The plain token, only in the answer of the login that made it; the
    // file keeps its hash.
    std::string accessToken;
    std::string inviteCode;
    std::string countryCode;
    std::string activityChannel;
    std::string email;
    std::string ctime;
    bool newUser = false;
    // When the account's current token was made (seconds since 1970 UTC).
    std::int64_t tokenIssued = 0;
    // When the request's header was signed (seconds since 1970 UTC); 0 unread.
    std::int64_t signedAt = 0;
};

struct Balance {
    double coin = 0;
    double totalAdd = 0;
};

// One booking of the ledger and the balance after it.
struct Booking {
    std::int64_t requestNo = 0;
    double beforeCoin = 0;
    double operateCoin = 0;
    double actualCoin = 0;
    Balance balance;
};

enum class StoreStatus { Ok, Insufficient, AlreadyClaimed, BadDeviceKey, Refused, Failed };

template <class T>
struct StoreResult {
    StoreStatus status = StoreStatus::Failed;
    T value{};
    bool ok() const { return status == StoreStatus::Ok; }
};

// A login as the store sees it: hashes of the secrets only.
struct LoginRecord {
    std::string deviceId;
    std::string deviceKeyHash;
    std::string countryCode;
    std::string channel;
    std::string now;              // the ledger's time text
    std::int64_t nowSeconds = 0;  // the new token's issue time
    std::string tokenHash;        // of the token this login hands out
    std::string inviteCode;       // for a new account
};

// The reads and writes of one transaction (RewardStore::Transact). Every
// method throws to roll the whole transaction back on a storage failure.
class StoreTx {
public:
    explicit StoreTx(StatementCache& db) : db_(db) {}

    Balance GetBalance(std::int64_t userId, const std::string& sysCode);
    // Adds `delta` (negative takes) and writes one ledger row with the
    // server's `reason`; refused (Insufficient) below zero.
    Booking Book(std::int64_t userId, const std::string& sysCode, const std::string& coinCode,
                 const std::string& backup, double delta, const std::string& reason, const std::string& now);
    // Book under `key`, a grant id the server derives: a second grant of
    // the same key to the account is refused (AlreadyClaimed).
    Booking Grant(std::int64_t userId, const std::string& key, const std::string& sysCode,
                  const std::string& coinCode, double amount, const std::string& reason,
                  const std::string& now);
    std::int64_t CountBookings(std::int64_t userId, const std::string& sysCode, const std::string& coinCode);
    // The sum of the positive bookings of `reason` at or after `since`.
    double AddedSince(std::int64_t userId, const std::string& sysCode, const std::string& reason,
                      const std::string& since);
    // Rolls the transaction back with `status`.
    [[noreturn]] static void Refuse(StoreStatus status);

private:
    friend class StoreQuery;
    StatementCache& db_;
};

// One statement of a transaction on a module's own tables, prepared once for
// the connection's life; reset and unbound when it goes. A failure throws
// and rolls the whole transaction back.
class StoreQuery {
public:
    StoreQuery(StoreTx& tx, const std::string& sql) : StoreQuery(tx.db_, sql) {}
    StoreQuery(StatementCache& cache, const std::string& sql);
    ~StoreQuery();
    StoreQuery(const StoreQuery&) = delete;
    StoreQuery& operator=(const StoreQuery&) = delete;

    StoreQuery& Bind(const std::string& v);
    StoreQuery& Bind(std::int64_t v);
    StoreQuery& Bind(double v);
    // True while a row is there.
    bool Step();
    void Run() { Step(); }
    std::string Text(int col) const;
    std::int64_t Int(int col) const;
    double Real(int col) const;
    std::int64_t LastId() const;
    // Rows the last write changed.
    int Changes() const;

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    int n_ = 0;
};

// One step of the file's schema: brings the file from `version - 1` to
// `version`. The steps of one version run in the route table's order, the
// store's own first; a new step takes the version after the highest in use,
// so a file already past it never misses it.
struct SchemaStep {
    int version = 0;
    const char* sql = nullptr;
};

class RewardStore {
public:
    // The steps of the store's own tables.
    static std::vector<SchemaStep> CoreSchema();
    // The version the server's steps bring a file to.
    static int SchemaVersion();

    RewardStore();
    ~RewardStore();
    RewardStore(const RewardStore&) = delete;
    RewardStore& operator=(const RewardStore&) = delete;

    // Opens (creating when missing) and migrates the file with the server's
    // steps (ServerSchema); false after an error line. `fullSync` waits for the disk at every commit;
    // `groupCommit` lets concurrent transactions share one commit.
    bool Open(const std::filesystem::path& file, bool fullSync = true, bool groupCommit = true);
    void Close();
    bool open() const { return db_ != nullptr; }

    // The SHA-256 of a secret as 64 hex digits: what the file keeps of
    // tokens and device keys.
    static std::string HashSecret(std::string_view secret);

    // Runs `body` as one BEGIN IMMEDIATE transaction on the store's one
    // connection: committed when it returns, rolled back (nothing changed)
    // when it throws through StoreTx. Failures get an error line naming `what`.
    // With group commit, the bodies of concurrent callers run one after the
    // other inside one transaction, each in a savepoint of its own (rolled
    // back alone), and share its commit; each caller returns only after
    // that commit, so nothing is answered before it is on disk.
    StoreStatus Transact(const char* what, const std::function<void(StoreTx&)>& body);

    // The account of a device, made when the device is new (`newUser` then
    // true) with its key's hash registered; a known device must present the
    // same key (else BadDeviceKey, nothing changed). Hands out the login's
    // token (its hash replaces the last one) and counts the login.
    StoreResult<Account> Login(const LoginRecord& login);
    // Nothing in the value when no account holds the token of that hash.
    StoreResult<std::optional<Account>> FindByToken(const std::string& tokenHash);
    StoreResult<Balance> GetBalance(std::int64_t userId, const std::string& sysCode);
    StoreResult<Booking> Book(std::int64_t userId, const std::string& sysCode, const std::string& coinCode,
                              const std::string& backup, double delta, const std::string& reason,
                              const std::string& now);
    // One grant of `key` in a transaction of its own (StoreTx::Grant).
    StoreResult<Booking> Claim(std::int64_t userId, const std::string& key, const std::string& sysCode,
                               const std::string& coinCode, double amount, const std::string& now);
    // How many bookings an account has under a coin code of a system.
    StoreResult<std::int64_t> CountBookings(std::int64_t userId, const std::string& sysCode,
                                            const std::string& coinCode);
    // Moves an account to another country; the account as it is after.
    StoreResult<Account> SetCountry(std::int64_t userId, const std::string& countryCode);
    // A named counter of an account (logins: "login").
    StoreResult<std::int64_t> Counter(std::int64_t userId, const std::string& name);

private:
    struct Pending;
    // The bodies of `batch` in one transaction (the caller holds mutex_).
    void RunBatch(const std::vector<Pending*>& batch);
    bool Migrate();
    bool Exec(const char* sql);
    void Fail(const char* what) const;

    std::mutex mutex_;  // the connection
    // Group commit: the callers waiting for the next batch, and whether a
    // leader is running one.
    bool groupCommit_ = true;
    std::mutex queueMutex_;
    std::condition_variable queueDone_;
    std::vector<Pending*> queue_;
    bool leading_ = false;
    ::sqlite3* db_ = nullptr;
    std::unique_ptr<StatementCache> statements_;
    std::filesystem::path file_;
};

}  // namespace reward_server
