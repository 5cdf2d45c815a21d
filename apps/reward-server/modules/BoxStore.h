#pragma once
// The gift boxes' claims in the reward store, in a table of their own: a
// claim's check of the day's limit and the interval, its row and its money
// are one transaction on the store's connection, so a crash or a failure
// leaves the claim either whole or absent. The money is booked once under a
// key per claim ("box:<id>") and per double ("double:<id>"); a double
// spends a watched video.

#include <cstdint>
#include <string>
#include <vector>

#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/modules/BoxRules.h"

namespace reward_server {

enum class BoxStatus { Ok, TooSoon, AtLimit, NothingToDouble, AlreadyDoubled, NoVideo, Failed };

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
    // The claims' table.
    static std::vector<SchemaStep> Schema();

    // `money` must stay open while this store is used.
    explicit BoxStore(RewardStore& money);

    // Claims a box of `gameCode` at `nowSeconds` (Unix time) on `day`:
    // refused at the rule's claims of the day or within its interval of the
    // last claim.
    BoxResult<BoxClaim> Claim(std::int64_t userId, const std::string& gameCode, const BoxRule& rule,
                              std::int64_t nowSeconds, const std::string& day, const std::string& nowText);
    // Books the account's last claim of `gameCode` once more, once, paid by
    // a watched video not yet paid out.
    BoxResult<BoxDouble> DoubleLast(std::int64_t userId, const std::string& gameCode,
                                    const std::string& nowText);

private:
    RewardStore& money_;
};

}  // namespace reward_server
