/*
 * Answers two routes: a login that turns a device id and device key into a fresh access token, and
 * a country change for the account already signed in. Login checks the fields, makes the random
 * texts, hands the store a record that holds only hashes of the key and the token, and then builds
 * the reply from the account the store returns. The plain token exists only in that reply and in
 * the header signed with the server's secret. ChangeCountry relies on call.account and uses the
 * request's own user id only as a cross-check.
 */
#include "apps/reward-server/modules/AccountService.h"

#include <openssl/rand.h>

#include "apps/reward-server/RequestFields.h"
#include "apps/reward-server/RequestSigner.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// Passed to fields::Text as the fallback for a login that names no country.
constexpr std::string_view kDefaultCountry = "US";

// The per-feature switches every login answers.
constexpr std::string_view kSceneSwitchesOn[] = {"LuckyScratch",      "Slot",
                                                 "Checkin",           "LuckyWheel",
                                                 "Openbox__bubble",   "Openbox__popup",
                                                 "Openbox__offline",  "Openbox__float",
                                                 "Balance",           "invitation",
                                                 "Achievement",       "daily_task",
                                                 "new_user_envelope", "invitation_ad_rebate",
                                                 "ad_rebate",         "lucky_draw",
                                                 "coin_wall",         "client_json",
                                                 "bonus_pool",        "newcomer_task"};

// Draws the given number of random bytes from OpenSSL and turns each into one character, so the
// text is as long as the byte count. Empty means the generator failed, and callers must check for
// it.
std::string RandomText(std::size_t bytes, std::string_view alphabet) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    std::string out;
    // Both alphabets in use have a length that divides 256 (16 and 32), so the remainder favours
    // no character: byte 167 gives index 7 in either. An alphabet of 10 would make its first six
    // characters slightly likelier.
    for (unsigned char c : raw) out += alphabet[c % alphabet.size()];
    return out;
}

// Expects an account whose accessToken already holds the plain token, which Login fills in after
// the store call.
json LoginInfo(const Account& a) {
    json scenes = json::object();
    for (std::string_view name : kSceneSwitchesOn) scenes[name] = 1;
    return {{"accountDto",
             {{"accessToken", a.accessToken},
              {"activityChannel", a.activityChannel},
              {"countryCode", a.countryCode},
              {"ctime", a.ctime},
              {"newUser", a.newUser},
              {"userId", a.userId},
              {"inviteCode", a.inviteCode},
              {"deviceId", a.deviceId},
              {"email", a.email},
              {"symbol", "$"},
              {"currency", "USD"}}},
            {"configDto", {{"mstatus", false}, {"withdrawStatus", true}, {"gameScenesMap", scenes}}}};
}

}  // namespace

// Keeps a reference to the store and a view of the secret, not copies, so both must outlive this
// service.
AccountService::AccountService(const ModuleContext& context)
    : store_(context.store), secret_(context.secret) {}

// Login is marked open because its caller has no token yet, and its handler does not touch
// call.account. ChangeCountry does read the account. The handlers capture this, so the service
// must outlive the routes it gives out.
std::vector<Route> AccountService::Routes() {
    Route login{api::kLoginPath, [this](const Call& c) { return Login(c); }};
    login.open = true;
    Route country{api::kChangeCountryPath, [this](const Call& c) { return ChangeCountry(c); }};
    country.get = true;
    return {login, country};
}

Outcome AccountService::Login(const Call& call) {
    const json& body = call.body;
    const auto device = fields::Text(body, api::kDeviceId, true, {}, api::kMaxDeviceIdSize);
    const auto key = fields::Text(body, api::kDeviceKey, true);
    const auto country = fields::Text(body, api::kCountryCode, false, kDefaultCountry, 8);
    const auto channel = fields::Text(body, api::kChannel, false);
    if (!device || !country || !channel) return {api::kMalformedBody, "deviceId, countryCode or channel"};
    // A missing key and a key that is too short get the same code, separate from the one for the
    // other malformed fields.
    if (!key || key->size() < api::kMinDeviceKeySize) return {api::kBadDeviceKey, "no device key"};
    constexpr std::string_view kHex = "0123456789abcdef";
    // Leaves out I, O, 0 and 1, which are easily confused when a code is read aloud or typed. The
    // 32 characters left give 5 bits each, 40 bits for a code of eight.
    constexpr std::string_view kInvite = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const std::string token = RandomText(32, kHex);
    const std::string invite = RandomText(8, kInvite);
    if (token.empty() || invite.empty()) return {api::kServerError, "no random bytes"};
    // Read once, so the login record and the signed header carry the same second.
    const std::int64_t now = clock::UnixNow();
    LoginRecord record{*device, RewardStore::HashSecret(*key),  *country, *channel, clock::Now(),
                       now,     RewardStore::HashSecret(token), invite};
    // An empty hash means the digest failed. Stopping here keeps an empty value from being stored
    // or compared as if it were a key's hash.
    if (record.deviceKeyHash.empty() || record.tokenHash.empty()) return {api::kServerError, "no digest"};
    auto account = store_.Login(record);
    if (account.status == StoreStatus::BadDeviceKey)
        return {api::kBadDeviceKey, "the device key does not match the device's"};
    if (!account.ok()) return {api::kServerError, "storage failure"};
    Account& a = account.value;
    // The store was given only the token's hash, so the plain token is put back before LoginInfo
    // and MakeHeader read it.
    a.accessToken = token;
    return {api::kOk,
            {},
            {{api::kLoginInfo, LoginInfo(a)},
             {api::kAdHeader, RequestSigner::MakeHeader(a.deviceId, a.accessToken, now, secret_)}}};
}

Outcome AccountService::ChangeCountry(const Call& call) {
    const json& body = call.body;
    // The type is tested before the values are read, because get<std::string>() throws on a JSON
    // value that is not a string.
    const auto user = body.find(api::kChangeCountryUserKey);
    const auto country = body.find(api::kChangeCountryCodeKey);
    if (user == body.end() || !user->is_string() || country == body.end() || !country->is_string())
        return {api::kMalformedBody, "userId or countryCode"};
    // The account is the header's; the query only confirms it.
    if (user->get<std::string>() != std::to_string(call.account.userId))
        return {api::kUnknownAccount, "the query names another account"};
    const std::string code = country->get<std::string>();
    // Checked before the store is called, so a text that is no country code is never written. The
    // reply then repeats what the store returned, not what was asked for.
    if (!api::IsCountryCode(code)) return {api::kMalformedBody, "not a country code"};
    const auto changed = store_.SetCountry(call.account.userId, code);
    if (!changed.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            {{api::kChangeCountryUserKey, changed.value.userId},
             {api::kChangeCountryCodeKey, changed.value.countryCode}}};
}

}  // namespace reward_server
