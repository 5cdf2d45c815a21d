/*
 * Builds the award and balance records of the replies and keeps count of the videos an account can
 * still spend, using ledger bookings alone.
 */
#include "apps/reward-server/FeatureGrants.h"

namespace reward_server::grants {

nlohmann::json Award(const std::string& id, std::string_view sysCode, std::string_view sysName,
                     std::string_view coinCode, double amount, std::int32_t doubles) {
    return {{"id", id},         {"sysCode", sysCode},   {"sysName", sysName},
            {"sysIcon", ""},    {"coinCode", coinCode}, {"coinRuleName", ""},
            {"amount", amount}, {"doubles", doubles}};
}

nlohmann::json CoinAward(const std::string& id, double amount, std::int32_t doubles) {
    return Award(id, kCoinSystem, "Coins", "", amount, doubles);
}

// With 5 videos watched, 2 rebates and 1 double paid, 2 are left.
std::int64_t UnpaidVideos(StoreTx& tx, std::int64_t userId) {
    const std::string sys(kCoinSystem);
    return tx.CountBookings(userId, sys, std::string(kWatchedCode)) -
           tx.CountBookings(userId, sys, std::string(kRebateCode)) -
           tx.CountBookings(userId, sys, std::string(kVideoDoubleCode));
}

// Books an amount of 0: the row exists to be counted by UnpaidVideos. Nothing is checked here, so
// the caller must find an unpaid video first, in the same transaction.
void SpendVideoOnDouble(StoreTx& tx, std::int64_t userId, const std::string& what, const std::string& now) {
    tx.Book(userId, std::string(kCoinSystem), std::string(kVideoDoubleCode), what, 0, "video paid a double",
            now);
}

nlohmann::json UserCoin(std::string_view sysCode, const std::string& deviceId, const Balance& balance) {
    return {{"sysCode", sysCode},
            {"prdId", ""},
            {"deviceId", deviceId},
            {"coin", balance.coin},
            {"totalAdd", balance.totalAdd}};
}

}  // namespace reward_server::grants
