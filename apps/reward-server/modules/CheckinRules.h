#pragma once
// What the sign-in calendar pays on each of its seven days.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reward_server {

inline constexpr int kCheckinDays = 7;

struct CheckinAward {
    std::string sysCode = "coin";  // the coin system credited: "coin" or "cash"
    std::string sysName = "Coins";
    double amount = 0;  // above zero
};

// The built-in awards of the seven days, in day order.
const std::vector<CheckinAward>& DefaultCheckinAwards();
// The awards of `file`: a JSON array of seven objects {sysCode, sysName,
// amount} in day order (missing members keep CheckinAward's values, amount
// is required). The built-in awards when no file is named; nullopt after an
// error line when the file is unreadable or an award is malformed.
std::optional<std::vector<CheckinAward>> ReadCheckinAwards(const std::filesystem::path& file);

}  // namespace reward_server
