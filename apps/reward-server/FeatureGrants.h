#pragma once
// What the feature endpoints share: their grants are bookings of the coin
// system under one coin code per feature, each granted once under a key the
// server derives, each check and its write one store transaction, so the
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

// The current UTC time as the ledger writes it.
std::string Now();
// The start of the UTC day of a ledger time text.
std::string DayStart(const std::string& now);
// Seconds since 1970 UTC.
std::int64_t UnixNow();
// Whether the body names this game code.
bool HasGameCode(const nlohmann::json& body, std::string_view gameCode);
// A KpAward of the coin system.
nlohmann::json Award(const std::string& id, double amount, int doubles);
// A KpUserCoin of the coin system.
nlohmann::json UserCoin(const Account& account, const Balance& balance);

}  // namespace reward_server::grants
