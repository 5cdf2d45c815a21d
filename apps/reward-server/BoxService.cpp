/*
 * Turns a gift-box request into a claim and the claim into a JSON reply. BoxClaim passes the
 * signed-in account and the body to BoxService::Claim, which looks up the game code's rule and
 * lets BoxStore decide and book. The store's status then becomes an API code, and a successful
 * claim becomes the award, balance and ads records. The helpers in box_detail build records that
 * the double request shares.
 */
#include "apps/reward-server/BoxService.h"

#include <ctime>

#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// Works on a local `tm` through gmtime_r, so concurrent requests share no buffer. The longest text
// made here has 19 characters, well within 32; a longer format must still fit, since strftime
// leaves the buffer unspecified on overflow.
std::string Utc(std::time_t t, const char* format) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

// `claimsToday` already includes the claim being answered.
json Ads(const BoxRule& rule, std::int64_t claimsToday) {
    return {{"levelMax", rule.levelMax},         {"levelMaxPerRound", rule.levelMaxPerRound},
            {"currentLevel", claimsToday},       {"video", rule.video},
            {"interstitial", rule.interstitial}, {"countdown", 0},
            {"lockInterval", rule.lockInterval}};
}

}  // namespace

namespace box_detail {

// A missing code, a non-text code and an empty text all come back empty, and Claim refuses them
// alike as malformed.
std::string GameCodeOf(const json& body) {
    const auto it = body.find(api::kGameCode);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json UserCoin(const std::string& sysCode, const std::string& deviceId, const Balance& balance) {
    return {{"sysCode", sysCode},
            {"prdId", ""},
            {"deviceId", deviceId},
            {"coin", balance.coin},
            {"totalAdd", balance.totalAdd}};
}

json Award(const std::string& id, const std::string& sysCode, const std::string& sysName,
           const std::string& coinCode, double amount, std::int32_t doubles) {
    return {{"id", id},         {"sysCode", sysCode},   {"sysName", sysName},
            {"sysIcon", ""},    {"coinCode", coinCode}, {"coinRuleName", ""},
            {"amount", amount}, {"doubles", doubles}};
}

std::string NowText() {
    return Utc(std::time(nullptr), "%Y-%m-%d %H:%M:%S");
}

}  // namespace box_detail

BoxService::BoxService(RewardStore& money, BoxRules rules) : rules_(std::move(rules)), store_(money) {}

// Rules that can't be read give null, so a service never exists without its rules. `money` is kept
// by reference and must outlive the service.
std::unique_ptr<BoxService> BoxService::Open(RewardStore& money, const std::filesystem::path& rulesFile) {
    auto rules = ReadBoxRules(rulesFile);
    if (!rules) return nullptr;
    return std::make_unique<BoxService>(money, std::move(*rules));
}

BoxOutcome BoxService::Claim(std::int64_t userId, const std::string& deviceId, const json& body) {
    const std::string code = box_detail::GameCodeOf(body);
    if (code.empty()) return {api::kMalformedBody, "gameCode"};
    const auto rule = rules_.find(code);
    if (rule == rules_.end()) return {api::kUnknownGameCode, "no box of that game code"};
    // The clock is read once, so the lock interval, the UTC day and the booking's time text agree
    // even when a claim falls on midnight. The daily limit therefore starts afresh at 00:00 UTC.
    const std::time_t now = std::time(nullptr);
    const auto claimed =
        store_.Claim(userId, code, rule->second, now, Utc(now, "%Y-%m-%d"), Utc(now, "%Y-%m-%d %H:%M:%S"));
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
    // `rule` still points into `rules_`, so the reply shows the same rule the claim was booked
    // under.
    const BoxRule& r = rule->second;
    return {api::kOk,
            {},
            {{"award", box_detail::Award("box:" + std::to_string(claimed.value.claimId), r.sysCode, r.sysName,
                                         code, r.amount, r.doubles)},
             {"userCoin", box_detail::UserCoin(r.sysCode, deviceId, claimed.value.booking.balance)},
             {"ads", Ads(r, claimed.value.claimsToday)}}};
}

RewardService::Outcome RewardService::BoxClaim(const Account& account, const json& body) {
    if (!boxes) return {api::kServerError, "no gift boxes on this server"};
    BoxOutcome out = boxes->Claim(account.userId, account.deviceId, body);
    // The amount is read before `out.data` is moved away, and only on success, since a refusal
    // carries no award.
    const double amount = out.code == api::kOk ? out.data["award"].value("amount", 0.0) : 0.0;
    return {out.code, std::move(out.message), std::move(out.data), true, amount};
}

}  // namespace reward_server
