#pragma once
// The gift boxes' claims in the reward server's SQLite file, on a connection
// of their own; the money goes through RewardStore::Claim, under an award id
// per claim ("box:<id>") and per double ("double:<id>"), so each is booked
// at most once. A claim's row is written before its booking and removed if
// the booking fails; a row left by a crash in between counts against the
// limits but pays nothing.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "apps/reward-server/BoxRules.h"
#include "apps/reward-server/RewardStore.h"

struct sqlite3;

namespace reward_server {

enum class BoxStatus { Ok, TooSoon, AtLimit, NothingToDouble, AlreadyDoubled, Failed };

struct BoxClaim {
    std::int64_t claimId = 0;
    std::int64_t claimsToday = 0;  // this one included
    Booking booking;
};

struct BoxDouble {
    std::int64_t claimId = 0;  // the claim doubled
    std::string sysCode;
    double amount = 0;  // added again
    Booking booking;
};

template <class T>
struct BoxResult {
    BoxStatus status = BoxStatus::Failed;
    T value{};
    bool ok() const { return status == BoxStatus::Ok; }
};

class BoxStore {
public:
    // `money` must stay open while this store is.
    explicit BoxStore(RewardStore& money);
    ~BoxStore();
    BoxStore(const BoxStore&) = delete;
    BoxStore& operator=(const BoxStore&) = delete;

    // Opens the file RewardStore has opened and adds the box tables; false
    // after an error line.
    bool Open(const std::filesystem::path& file, bool fullSync = true);
    void Close();

    // Claims a box of `gameCode` at `nowSeconds` (Unix time) on `day`:
    // refused at the rule's claims of the day or within its interval of the
    // last claim.
    BoxResult<BoxClaim> Claim(std::int64_t userId, const std::string& gameCode, const BoxRule& rule,
                              std::int64_t nowSeconds, const std::string& day, const std::string& nowText);
    // Books the account's last claim of `gameCode` once more, once.
    BoxResult<BoxDouble> DoubleLast(std::int64_t userId, const std::string& gameCode,
                                    const std::string& nowText);

private:
    bool Exec(const char* sql);

    RewardStore& money_;
    std::mutex mutex_;
    ::sqlite3* db_ = nullptr;
    std::filesystem::path file_;
};

}  // namespace reward_server
