/*
 * Answers the claim and the doubling of gift box awards. Each request names a game code, which is
 * looked up in the rules that Load read; the store then decides on the interval, the day's limit
 * and the double, and its status is turned into a reply code. Claim and Double only build the
 * answer, and Audited wraps both so that refusals reach the audit as well as payments.
 */
#include "apps/reward-server/modules/BoxService.h"

#include <ctime>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RequestFields.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// claimsToday is the only value here that comes from the account; the others repeat the rule or
// are fixed.
json Ads(const BoxRule& rule, std::int64_t claimsToday) {
    return {{"levelMax", rule.levelMax},         {"levelMaxPerRound", rule.levelMaxPerRound},
            {"currentLevel", claimsToday},       {"video", rule.video},
            {"interstitial", rule.interstitial}, {"countdown", 0},
            {"lockInterval", rule.lockInterval}};
}

// A box's grant is audited whether it was paid or refused.
Outcome Audited(Outcome out) {
    out.grant = true;
    // The award is read only from a successful reply, since a refusal carries no data; a refused
    // grant is put down with the amount 0.
    out.amount = out.code == api::kOk ? out.data["award"].value("amount", 0.0) : 0.0;
    return out;
}

}  // namespace

// Starts with the built-in rules, so the table is filled even before Load runs.
BoxService::BoxService(const ModuleContext& context)
    : rulesFile_(context.settings.boxRulesFile), rules_(DefaultBoxRules()), store_(context.store) {}

BoxService::BoxService(RewardStore& money, BoxRules rules) : rules_(std::move(rules)), store_(money) {}

// A failed read returns before the assignment and leaves the rules in use as they were.
bool BoxService::Load() {
    auto rules = ReadBoxRules(rulesFile_);
    if (!rules) return false;
    rules_ = std::move(*rules);
    return true;
}

std::vector<Route> BoxService::Routes() {
    return {
        {api::kBoxClaimPath,
         [this](const Call& c) { return Audited(Claim(c.account.userId, c.account.deviceId, c.body)); }},
        {api::kDoubleRewardPath,
         [this](const Call& c) { return Audited(Double(c.account.userId, c.account.deviceId, c.body)); }},
    };
}

Outcome BoxService::Claim(std::int64_t userId, const std::string& deviceId, const json& body) {
    const std::string code = fields::GameCode(body);
    if (code.empty()) return {api::kMalformedBody, "gameCode"};
    const auto rule = rules_.find(code);
    if (rule == rules_.end()) return {api::kUnknownGameCode, "no box of that game code"};
    // The clock is read once, and the interval, the day and the ledger text are all made from that
    // second. Two readings around midnight UTC could count a claim on one day and date it on the
    // next.
    const std::time_t now = std::time(nullptr);
    const auto claimed =
        store_.Claim(userId, code, rule->second, now, clock::Utc(now, "%Y-%m-%d"), clock::LedgerText(now));
    // Only the two refusals a player can meet have codes of their own; any other status is
    // answered as a storage failure.
    switch (claimed.status) {
        case BoxStatus::Ok:
            break;
        case BoxStatus::TooSoon:
            return {api::kBoxTooSoon, "the box is not ready yet"};
        case BoxStatus::AtLimit:
            return {api::kBoxAtLimit, "no more boxes today"};
        default:
            return {api::kServerError, "storage failure"};
    }
    // Points into rules_, so the table must not be replaced while a claim is being answered.
    const BoxRule& r = rule->second;
    return {api::kOk,
            {},
            {{"award", grants::Award("box:" + std::to_string(claimed.value.claimId), r.sysCode, r.sysName,
                                     code, r.amount, r.doubles)},
             {"userCoin", grants::UserCoin(r.sysCode, deviceId, claimed.value.booking.balance)},
             {"ads", Ads(r, claimed.value.claimsToday)}}};
}

Outcome BoxService::Double(std::int64_t userId, const std::string& deviceId, const json& body) {
    const std::string code = fields::GameCode(body);
    if (code.empty()) return {api::kMalformedBody, "gameCode"};
    // Only an award granted with doubles 1 may be doubled.
    const auto rule = rules_.find(code);
    // A code without a rule and a rule that allows no double get the same answer, before the store
    // is asked.
    if (rule == rules_.end() || rule->second.doubles != 1)
        return {api::kNothingToDouble, "no award of that game code to double"};
    // Takes no amount: the store finds the account's last claim of this code and works out the
    // double from it.
    const auto doubled = store_.DoubleLast(userId, code, clock::Now());
    switch (doubled.status) {
        case BoxStatus::Ok:
            break;
        case BoxStatus::NothingToDouble:
            return {api::kNothingToDouble, "no award of that game code to double"};
        case BoxStatus::AlreadyDoubled:
            return {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
        case BoxStatus::NoVideo:
            return {api::kNothingDue, std::string(grants::kNoVideoMessage)};
        default:
            return {api::kServerError, "storage failure"};
    }
    // The coin system and amount in the reply come from the store's result, and only the display
    // name from the present rule. For claim 17 the award's id is double:17, and it carries 0
    // doubles, so it is not offered for doubling again.
    const BoxDouble& d = doubled.value;
    return {api::kOk,
            {},
            {{"award", grants::Award("double:" + std::to_string(d.claimId), d.sysCode, rule->second.sysName,
                                     code, d.amount, 0)},
             {"userCoin", grants::UserCoin(d.sysCode, deviceId, d.booking.balance)}}};
}

}  // namespace reward_server
