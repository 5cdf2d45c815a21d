#pragma once
// What the reward server grants for each gift box (and the scratch card),
// by game code: the award, the day's limit and the interval between claims.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace reward_server {

struct BoxRule {
    std::string sysCode = "coin";  // the coin system credited
    std::string sysName = "Coins";
    double amount = 0;                  // per claim, above zero
    std::int32_t levelMax = 0;          // claims a day (UTC)
    std::int32_t levelMaxPerRound = 0;  // told to the client only
    std::int32_t lockInterval = 0;      // seconds from one claim to the next
    std::int32_t video = 1;             // told to the client: the box needs a video
    std::int32_t interstitial = 0;      // told to the client: the settlement closes with one
    std::int32_t doubles = 1;           // 1: the award may be doubled once
};

using BoxRules = std::map<std::string, BoxRule>;

// The built-in rules of the four boxes and the scratch card.
const BoxRules& DefaultBoxRules();
// The rules of `file`: a JSON object of game code to a rule's members
// (missing members keep BoxRule's values). The built-in rules when no file
// is named; nullopt after an error line when the file is unreadable or a
// rule is malformed.
std::optional<BoxRules> ReadBoxRules(const std::filesystem::path& file);

}  // namespace reward_server
