/*
 * Turns an ad network's signed report into a booking of zero coins under grants::kWatchedCode, the
 * count that AchievementService::Reach measures its steps against. Load has to succeed first,
 * since without a key Watched refuses every report. Watched checks the fields, the signature, the
 * device and the age before it opens a transaction, and inside that it applies the day's cap,
 * records the transaction id and books the video. A refusal found in there is carried out through
 * a local Outcome.
 */
#include "apps/reward-server/modules/AdWatchService.h"

#include <openssl/crypto.h>

#include <cstdlib>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RequestFields.h"
#include "apps/reward-server/ServerClock.h"
#include "apps/reward-server/SigningSecret.h"
#include "platform/web/AdWatchSignature.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// Version 2: each report counts once.
constexpr SchemaStep kSchema[] = {
    {2, R"(CREATE TABLE ad_reports(
         transaction_id TEXT PRIMARY KEY,
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         ctime TEXT NOT NULL);
       CREATE INDEX ad_reports_by_user ON ad_reports(user_id, ctime);)"},
};

// Records an ad network's transaction id once: false when it was seen.
bool RecordReport(StoreTx& tx, const std::string& transactionId, std::int64_t userId,
                  const std::string& now) {
    // The primary key on transaction_id does the test: a repeated id hits the conflict clause and
    // inserts nothing, so Changes() is 0. Test and insert are one statement, with no gap between
    // them.
    StoreQuery s(tx,
                 "INSERT INTO ad_reports(transaction_id, user_id, ctime) VALUES(?, ?, ?) "
                 "ON CONFLICT(transaction_id) DO NOTHING");
    s.Bind(transactionId).Bind(userId).Bind(now).Run();
    return s.Changes() == 1;
}

// Compares ctime as text, so stored times and since must share a format that sorts by time. The
// bound is inclusive, and the index on user_id and ctime matches this query.
std::int64_t ReportsSince(StoreTx& tx, std::int64_t userId, const std::string& since) {
    StoreQuery s(tx, "SELECT COUNT(*) FROM ad_reports WHERE user_id = ? AND ctime >= ?");
    s.Bind(userId).Bind(since);
    return s.Step() ? s.Int(0) : 0;
}

}  // namespace

// The key file lies in the same folder as the signing secret. rules_ is a reference into the
// settings, which must outlive this service.
AdWatchService::AdWatchService(const ModuleContext& context)
    : store_(context.store),
      rules_(context.settings.rules),
      keyFile_(context.settings.secretFile.parent_path() / api::kAdNetworkKeyFileName) {}

std::vector<SchemaStep> AdWatchService::Schema() {
    return {std::begin(kSchema), std::end(kSchema)};
}

bool AdWatchService::Load() {
    const auto key = SigningSecret::LoadOrCreate(keyFile_, "ad network key");
    if (!key) return false;
    adNetworkKey_ = *key;
    return true;
}

std::vector<Route> AdWatchService::Routes() {
    return {{api::kAdWatchedPath, [this](const Call& c) { return Watched(c); }}};
}

Outcome AdWatchService::Watched(const Call& call) {
    const Account& account = call.account;
    const auto it = call.body.find(api::kAdReport);
    if (it == call.body.end() || !it->is_object()) return {api::kBadAdReport, "no report of the ad network"};
    const json& report = *it;
    const std::string device = fields::TextOrEmpty(report, api::kAdReportDeviceId);
    const std::string placement = fields::TextOrEmpty(report, api::kAdReportPlacement);
    const std::string stamp = fields::TextOrEmpty(report, api::kAdReportTimestamp);
    const std::string transaction = fields::TextOrEmpty(report, api::kAdReportTransactionId);
    const std::string sign = fields::TextOrEmpty(report, api::kAdReportSignature);
    // The placement may be empty and is not tested here, but it is still part of what the
    // signature covers.
    if (device.empty() || stamp.empty() || transaction.empty() || sign.empty())
        return {api::kBadAdReport, "the report lacks a field"};
    const auto expected = api::AdReportSignature(device, placement, stamp, transaction, adNetworkKey_);
    // The sizes are compared first because CRYPTO_memcmp reads sign.size() bytes from both sides.
    // Its running time does not depend on where the texts differ, so the time taken does not tell
    // how much of a signature was right.
    if (adNetworkKey_.empty() || !expected || expected->size() != sign.size() ||
        CRYPTO_memcmp(expected->data(), sign.data(), sign.size()) != 0)
        return {api::kBadAdReport, "the report is not signed by the ad network"};
    // The signature shows that the report is genuine, not whose it is. Without this test one
    // device's report could be credited to another account.
    if (device != account.deviceId) return {api::kBadAdReport, "the report is of another device"};
    const std::int64_t now = clock::UnixNow();
    char* end = nullptr;
    const long long at = std::strtoll(stamp.c_str(), &end, 10);
    // Both ends of the window are allowed. If the lifetime were 300 and the skew 60, a server time
    // of 1000 would accept stamps from 700 to 1060. Text after the digits, or no digits at all,
    // leaves *end non-zero and is refused.
    if (*end != '\0' || at < now - rules_.credentialLifetime || at > now + rules_.clockSkew)
        return {api::kBadAdReport, "the report is stale"};
    const std::string sys(grants::kCoinSystem);
    const std::string watchedCode(grants::kWatchedCode);
    // One time text serves the day's count, the report's row and the booking, so all three fall on
    // the same day.
    const std::string when = clock::Now();
    std::int64_t watched = 0;
    Outcome refusal;
    const StoreStatus status = store_.Transact("booking a watched video", [&](StoreTx& tx) {
        // Tested before the report is recorded, so a report refused at the cap does not use up its
        // transaction id. With a cap of 10, the tenth report sees 9 rows and passes, and the
        // eleventh sees 10 and is refused.
        if (ReportsSince(tx, account.userId, clock::DayStart(when)) >= rules_.adWatchesPerDay) {
            refusal = {api::kOverLimit, "over the day's watched videos"};
            return;
        }
        if (!RecordReport(tx, transaction, account.userId, when)) {
            refusal = {api::kBadAdReport, "the report was counted before"};
            return;
        }
        // The amount is 0 because the video earns no coins itself; only the number of these
        // bookings matters.
        tx.Book(account.userId, sys, watchedCode, "ad " + placement, 0, "ad watched", when);
        watched = tx.CountBookings(account.userId, sys, watchedCode);
    });
    // Checked before refusal, which still holds its initial kOk when the transaction failed
    // without reaching a decision.
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (refusal.code != api::kOk) return refusal;
    return {api::kOk, {}, {{"watched", watched}}, true, 0};
}

}  // namespace reward_server
