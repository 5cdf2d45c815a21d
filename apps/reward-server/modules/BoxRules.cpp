/*
 * Supplies the table of box rules, either the built-in one or one read from a JSON file. The file
 * is taken whole or not at all: a single malformed rule refuses it, and an accepted file replaces
 * the built-in table without merging, so boxes it leaves out have no rule.
 */
#include "apps/reward-server/modules/BoxRules.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RuleMembers.h"
#include "engine/core/Log.h"

namespace reward_server {
namespace {

using nlohmann::json;
using rule_members::Read;

// Starts from BoxRule's defaults, and the reads overwrite what the item names. The default amount
// is 0, which the check below refuses, so a rule has to give its amount.
std::optional<BoxRule> ReadRule(const json& item) {
    if (!item.is_object()) return std::nullopt;
    BoxRule r;
    const bool ok = Read(item, "sysCode", r.sysCode) && Read(item, "sysName", r.sysName) &&
                    Read(item, "amount", r.amount) && Read(item, "levelMax", r.levelMax) &&
                    Read(item, "levelMaxPerRound", r.levelMaxPerRound) &&
                    Read(item, "lockInterval", r.lockInterval) && Read(item, "video", r.video) &&
                    Read(item, "interstitial", r.interstitial) && Read(item, "doubles", r.doubles);
    // Zero is allowed for levelMax and lockInterval, but not for the amount.
    if (!ok || !std::isfinite(r.amount) || r.amount <= 0 || r.levelMax < 0 || r.lockInterval < 0)
        return std::nullopt;
    return r;
}

}  // namespace

const BoxRules& DefaultBoxRules() {
    // The values follow the order of BoxRule's members, so a member added in the middle shifts
    // them all. The first entry reads: 50 coins, 30 claims a day, 10 a round, 60 seconds apart,
    // one video, no interstitial, one double.
    static const BoxRules rules{
        {"Openbox__float", {"coin", "Coins", 50, 30, 10, 60, 1, 0, 1}},
        {"Openbox__offline", {"coin", "Coins", 200, 5, 1, 1800, 1, 0, 1}},
        {"Openbox__bubble", {"coin", "Coins", 100, 20, 5, 120, 1, 1, 1}},
        {"Openbox__popup", {"coin", "Coins", 100, 20, 5, 120, 1, 1, 1}},
        {"LuckyScratch", {"cash", "Cash", 0.1, 20, 5, 30, 1, 0, 1}},
    };
    return rules;
}

std::optional<BoxRules> ReadBoxRules(const std::filesystem::path& file) {
    if (file.empty()) return DefaultBoxRules();
    std::ifstream in(file);
    // Parsing with exceptions off gives a discarded value on bad JSON, and an unopened file gives
    // null. Neither is an object, so one test catches both.
    const json doc = in ? json::parse(in, nullptr, false) : json();
    if (!doc.is_object()) {
        engine::Log::Errorf("reward server: the box rules file {} holds no JSON object", file.string());
        return std::nullopt;
    }
    BoxRules rules;
    for (const auto& [code, item] : doc.items()) {
        const auto rule = ReadRule(item);
        if (!rule) {
            engine::Log::Errorf("reward server: the box rule of {} in {} is malformed", code, file.string());
            return std::nullopt;
        }
        rules[code] = *rule;
    }
    return rules;
}

}  // namespace reward_server
