// The ad ledger and its rebate: a rewarded video counts when the ad
// network's signed report of it comes in (once per transaction id, up to the
// day's cap), and each counted video earns one rebate, claimed in order.

#include <openssl/crypto.h>

#include <cstdlib>
#include <string>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RewardService.h"
#include "platform/web/AdWatchSignature.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// The two codes are counters set against each other: AdRebate compares the bookings under one with
// those under the other. Changing either text would leave the bookings made under the old one
// uncounted.
constexpr const char* kWatchedCode = "ad_watched";
constexpr const char* kRebateCode = "ad_rebate";
constexpr double kRebateCoins = 50;

// A member that is missing, not a text or over the length cap reads as empty, so AdWatched needs
// just one emptiness test per required field.
std::string Member(const json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    const std::string& v = it->get_ref<const std::string&>();
    return v.size() <= api::kMaxFieldSize ? v : std::string();
}

}  // namespace

RewardService::Outcome RewardService::AdWatched(const Account& account, const json& body) {
    const auto it = body.find(api::kAdReport);
    if (it == body.end() || !it->is_object()) return {api::kBadAdReport, "no report of the ad network"};
    const json& report = *it;
    const std::string device = Member(report, api::kAdReportDeviceId);
    const std::string placement = Member(report, api::kAdReportPlacement);
    const std::string stamp = Member(report, api::kAdReportTimestamp);
    const std::string transaction = Member(report, api::kAdReportTransactionId);
    const std::string sign = Member(report, api::kAdReportSignature);
    // The placement may be empty: it goes into the signature as it stands and is not a required
    // field.
    if (device.empty() || stamp.empty() || transaction.empty() || sign.empty())
        return {api::kBadAdReport, "the report lacks a field"};
    const auto expected = api::AdReportSignature(device, placement, stamp, transaction, adNetworkKey_);
    // Without a configured key no report passes. The lengths must match before CRYPTO_memcmp,
    // which reads sign.size() bytes of both texts and takes as long wherever they differ.
    if (adNetworkKey_.empty() || !expected || expected->size() != sign.size() ||
        CRYPTO_memcmp(expected->data(), sign.data(), sign.size()) != 0)
        return {api::kBadAdReport, "the report is not signed by the ad network"};
    // The signature proves that some device watched, so that device must also be the one this
    // account signed in with.
    if (device != account.deviceId) return {api::kBadAdReport, "the report is of another device"};
    const std::int64_t now = grants::UnixNow();
    char* end = nullptr;
    const long long at = std::strtoll(stamp.c_str(), &end, 10);
    // The parse stops at the first character that is no digit, so "12x" leaves `end` on the x and
    // is refused. With now 1000, a lifetime of 300 and a skew of 60, stamps from 700 to 1060 pass.
    if (*end != '\0' || at < now - rules_.credentialLifetime || at > now + rules_.clockSkew)
        return {api::kBadAdReport, "the report is stale"};
    const std::string sys(grants::kCoinSystem);
    const std::string when = grants::Now();
    std::int64_t watched = 0;
    Outcome refusal;
    const StoreStatus status = store_.Transact("booking a watched video", [&](StoreTx& tx) {
        // With a cap of 10, a report that finds 9 counted passes and one that finds 10 is refused.
        // The day's start and the new record share `when`, so midnight cannot fall between them.
        if (tx.AdReportsSince(account.userId, grants::DayStart(when)) >= rules_.adWatchesPerDay) {
            refusal = {api::kOverLimit, "over the day's watched videos"};
            return;
        }
        // Recording the transaction id comes before the booking, so a repeated report returns here
        // and adds no second one.
        if (!tx.RecordAdReport(transaction, account.userId, when)) {
            refusal = {api::kBadAdReport, "the report was counted before"};
            return;
        }
        tx.Book(account.userId, sys, kWatchedCode, "ad " + placement, 0, "ad watched", when);
        watched = tx.CountBookings(account.userId, sys, kWatchedCode);
    });
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (refusal.code != api::kOk) return refusal;
    return {api::kOk, {}, {{"watched", watched}}, true, 0};
}

RewardService::Outcome RewardService::AdRebate(const Account& account, const json&) {
    // A rebate asks for a freshly signed header: an old one is not replayed.
    const std::int64_t age = grants::UnixNow() - account.signedAt;
    // A negative age is a header signed ahead of this server's clock; the same limit holds in both
    // directions.
    if (age < -api::kRebateHeaderMaxAge || age > api::kRebateHeaderMaxAge)
        return {api::kExpired, "the header is not freshly signed"};
    const std::string sys(grants::kCoinSystem);
    Booking paid;
    Balance bonus;
    bool due = true;
    const StoreStatus status = store_.Transact("paying an ad rebate", [&](StoreTx& tx) {
        const std::int64_t watched = tx.CountBookings(account.userId, sys, kWatchedCode);
        const std::int64_t rebated = tx.CountBookings(account.userId, sys, kRebateCode);
        // With 3 watched and 2 rebated, one is due and is claimed as "rebate/3". Numbering by
        // count gives two claims that saw the same count the same id, which is what AlreadyClaimed
        // below answers.
        if (rebated >= watched) {
            due = false;
            return;
        }
        paid = tx.Grant(account.userId, "rebate/" + std::to_string(rebated + 1), sys, kRebateCode,
                        kRebateCoins, "ad rebate", grants::Now());
        bonus = tx.GetBalance(account.userId, std::string(grants::kBonusSystem));
    });
    if (status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "rebate already paid"};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (!due) return {api::kNothingDue, "no watched video left to rebate"};
    return {api::kOk,
            {},
            {{api::kRebateAddCoin, kRebateCoins},
             {api::kRebateCoins, paid.balance.coin},
             {api::kRebateAddBonus, 0},
             {api::kRebateBonus, bonus.coin}},
            true,
            kRebateCoins};
}

}  // namespace reward_server
