/*
 * Supplies the seven sign-in awards, either the built-in list or one read from a JSON file. The
 * file counts as a whole: one malformed award rejects all seven, so a caller never gets a partial
 * list. Failures are logged and returned as nullopt, with JSON parsing set not to throw.
 */
#include "apps/reward-server/modules/CheckinRules.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RuleMembers.h"
#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace {

namespace api = platform::reward_api;
using nlohmann::json;
using rule_members::Read;

std::optional<CheckinAward> ReadAward(const json& item) {
    if (!item.is_object() || !item.contains("amount")) return std::nullopt;
    CheckinAward a;
    const bool ok = Read(item, "sysCode", a.sysCode) && Read(item, "sysName", a.sysName) &&
                    Read(item, "amount", a.amount);
    // A zero, negative or non-finite amount is refused, and so is a coin system other than the two
    // the API names.
    if (!ok || !std::isfinite(a.amount) || a.amount <= 0 ||
        (a.sysCode != api::kCoinSystem && a.sysCode != api::kCashSystem))
        return std::nullopt;
    return a;
}

}  // namespace

const std::vector<CheckinAward>& DefaultCheckinAwards() {
    static const std::vector<CheckinAward> awards{
        {"coin", "Coins", 100}, {"coin", "Coins", 150}, {"coin", "Coins", 200},  {"coin", "Coins", 250},
        {"coin", "Coins", 300}, {"coin", "Coins", 400}, {"coin", "Coins", 1000},
    };
    return awards;
}

std::optional<std::vector<CheckinAward>> ReadCheckinAwards(const std::filesystem::path& file) {
    if (file.empty()) return DefaultCheckinAwards();
    std::ifstream in(file);
    // Bad JSON gives a discarded value and an unopened file gives null. Neither is an array, so
    // both end in the error below, as does a list of six or eight awards.
    const json doc = in ? json::parse(in, nullptr, false) : json();
    if (!doc.is_array() || doc.size() != kCheckinDays) {
        engine::Log::Errorf("reward server: the sign-in rules file {} holds no array of {} awards",
                            file.string(), kCheckinDays);
        return std::nullopt;
    }
    std::vector<CheckinAward> awards;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto award = ReadAward(doc[i]);
        if (!award) {
            engine::Log::Errorf("reward server: the sign-in award of day {} in {} is malformed", i + 1,
                                file.string());
            return std::nullopt;
        }
        awards.push_back(*award);
    }
    return awards;
}

}  // namespace reward_server
