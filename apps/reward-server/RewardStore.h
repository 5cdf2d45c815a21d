#pragma once
// The reward server's SQLite file: accounts, balances per coin system, a
// ledger of bookings, awards granted once and counters. WAL journal; each
// operation is one transaction, so a refused or failed one changes nothing.
// Safe to call from several threads (one connection behind a lock).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace reward_server {

struct StatementCache;

struct Account {
    std::int64_t userId = 0;
    std::string deviceId;
    std::string accessToken;
    std::string inviteCode;
    std::string countryCode;
    std::string activityChannel;
    std::string email;
    std::string ctime;
    bool newUser = false;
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

enum class StoreStatus { Ok, Insufficient, AlreadyClaimed, Failed };

template <class T>
struct StoreResult {
    StoreStatus status = StoreStatus::Failed;
    T value{};
    bool ok() const { return status == StoreStatus::Ok; }
};

// A new account's secrets, made by the caller.
struct NewAccountKeys {
    std::string accessToken;
    std::string inviteCode;
};

class RewardStore {
public:
    static constexpr int kSchemaVersion = 1;

    RewardStore();
    ~RewardStore();
    RewardStore(const RewardStore&) = delete;
    RewardStore& operator=(const RewardStore&) = delete;

    // Opens (creating when missing) and migrates the file; false after an
    // error line. `fullSync` waits for the disk at every commit.
    bool Open(const std::filesystem::path& file, bool fullSync = true);
    void Close();
    bool open() const { return db_ != nullptr; }

    // The account of a device, made with `keys` when the device is new
    // (`newUser` then true). Counts the login.
    StoreResult<Account> Login(const std::string& deviceId, const std::string& countryCode,
                               const std::string& channel, const std::string& now,
                               const NewAccountKeys& keys);
    // Nothing in the value when no account holds the token.
    StoreResult<std::optional<Account>> FindByToken(const std::string& token);
    StoreResult<Balance> GetBalance(std::int64_t userId, const std::string& sysCode);
    // Adds `delta` (negative takes) to a balance and books it; refused when
    // the balance would go below zero.
    StoreResult<Booking> Book(std::int64_t userId, const std::string& sysCode, const std::string& coinCode,
                              const std::string& backup, double delta, const std::string& now);
    // Grants an award once per account: a second claim of `awardId` is
    // refused and changes nothing.
    StoreResult<Booking> Claim(std::int64_t userId, const std::string& awardId, const std::string& sysCode,
                               const std::string& coinCode, double amount, const std::string& now);
    // How many bookings an account has under a coin code of a system.
    StoreResult<std::int64_t> CountBookings(std::int64_t userId, const std::string& sysCode,
                                            const std::string& coinCode);
    // Moves an account to another country; the account as it is after.
    StoreResult<Account> SetCountry(std::int64_t userId, const std::string& countryCode);
    // A named counter of an account (logins: "login").
    StoreResult<std::int64_t> Counter(std::int64_t userId, const std::string& name);

private:
    template <class T, class F>
    StoreResult<T> Transaction(const char* what, F&& body);
    bool Migrate();
    bool Exec(const char* sql);
    void Fail(const char* what) const;

    std::mutex mutex_;
    ::sqlite3* db_ = nullptr;
    std::unique_ptr<StatementCache> statements_;
    std::filesystem::path file_;
};

}  // namespace reward_server
