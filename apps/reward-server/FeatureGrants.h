#pragma once
// What the modules' grants share: the coin systems they pay in, the ledger's
// coin code of a counted video, and the award and balance records their
// replies carry. Each grant is a booking under a key the server derives,
// each check and its write one store transaction (StoreTx::Grant), so the
// ledger counts what was dealt and what was paid.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardStore.h"

namespace reward_server::grants {

// The coin system the features pay in, and the one of the bonus.
inline constexpr std::string_view kCoinSystem = "coin";
inline constexpr std::string_view kBonusSystem = "cash";
// The ledger's coin code of a rewarded video the ad network reported.
inline constexpr std::string_view kWatchedCode = "ad_watched";
// The coin codes of what a watched video pays: an ad rebate, or a double
// (a booking of nothing beside the double's own).
inline constexpr std::string_view kRebateCode = "ad_rebate";
inline constexpr std::string_view kVideoDoubleCode = "video_double";

// Watched videos not paid out yet: each pays one rebate or one double.
std::int64_t UnpaidVideos(StoreTx& tx, std::int64_t userId);
// Pays one watched video out as the double `what`.
void SpendVideoOnDouble(StoreTx& tx, std::int64_t userId, const std::string& what, const std::string& now);

// A KpAward.
nlohmann::json Award(const std::string& id, std::string_view sysCode, std::string_view sysName,
                     std::string_view coinCode, double amount, std::int32_t doubles);
// A KpAward of the coin system, under no coin code.
nlohmann::json CoinAward(const std::string& id, double amount, std::int32_t doubles);
// A KpUserCoin.
nlohmann::json UserCoin(std::string_view sysCode, const std::string& deviceId, const Balance& balance);

}  // namespace reward_server::grants
