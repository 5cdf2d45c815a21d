#include "apps/reward-server/RewardService.h"

#include <openssl/rand.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "apps/reward-server/RequestSigner.h"
#include "engine/core/Log.h"
#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

constexpr double kMaxAmount = 1e12;
const std::string kClientConfigPath = std::string(api::kGameService) + std::string(api::kConfigPath);
constexpr std::string_view kDefaultCountry = "US";
// The ledger's reasons of the additions and takings clients ask for.
const std::string kClientAddReason = "client add";
const std::string kClientTakeReason = "client take";

struct CoinSystem {
    std::string_view sysCode;
    std::string_view configName;
    int withdrawAble;
    double convertCoin;  // units of this system per unit of cash
};
constexpr CoinSystem kCoinSystems[] = {
    {api::kCoinSystem, "Coins", 0, 10000},
    {api::kCashSystem, "Cash", 1, 1},
};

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

const CoinSystem* FindSystem(const std::string& sysCode) {
    for (const CoinSystem& s : kCoinSystems)
        if (s.sysCode == sysCode) return &s;
    return nullptr;
}

std::string Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::int64_t UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string RandomText(std::size_t bytes, std::string_view alphabet) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    std::string out;
    for (unsigned char c : raw) out += alphabet[c % alphabet.size()];
    return out;
}

// Reads a text member: required ones must be non-empty texts, optional ones
// may be absent (then `fallback`); none may be longer than `maxSize`.
std::optional<std::string> Text(const json& body, std::string_view key, bool required,
                                std::string_view fallback = {}, std::size_t maxSize = api::kMaxFieldSize) {
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) {
        if (required) return std::nullopt;
        return std::string(fallback);
    }
    if (!it->is_string()) return std::nullopt;
    std::string v = it->get<std::string>();
    if ((required && v.empty()) || v.size() > maxSize) return std::nullopt;
    return v;
}

// A time stamp as the clients write it: decimal seconds, digits only.
std::optional<std::int64_t> Seconds(std::string_view text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

json CoinConfig(const CoinSystem& s) {
    return {{"configName", s.configName},
            {"icon", ""},
            {"sysCode", s.sysCode},
            {"withdrawAble", s.withdrawAble},
            {"convertCoin", s.convertCoin}};
}

json CoinModel(const CoinSystem& s, const Balance& b) {
    return {{"coin", b.coin},
            {"sysCode", s.sysCode},
            {"totalAdd", b.totalAdd},
            {"convertCoin", s.convertCoin},
            {"balance", fmt::format("{:.2f}", b.coin / s.convertCoin)}};
}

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

RewardService::RewardService(RewardStore& store, std::string secret, json clientConfig, ServerRules rules,
                             std::string adNetworkKey)
    : store_(store),
      secret_(std::move(secret)),
      clientConfig_(std::move(clientConfig)),
      rules_(std::move(rules)),
      adNetworkKey_(std::move(adNetworkKey)) {}

json RewardService::DefaultClientConfig() {
    const json hidden = {{"Placement", ""}, {"isShow", 0}, {"isApi", 0}, {"images", json::array()},
                         {"time", 0},       {"image", ""}, {"index", 0}};
    json home = hidden;
    home["Placement"] = "home_banner";
    json offerwall = hidden;
    offerwall["Placement"] = "offer_wall";
    return {{"OKSpin",
             {{"type", 0},
              {"images", json::array()},
              {"time", 0},
              {"AppKey", "desktop-okspin"},
              {"home", home},
              {"offerwall", offerwall}}},
            {"ZureveVar",
             {{"type", 1},
              {"images",
               {"https://slicegame.app/banners/home-1.png", "https://slicegame.app/banners/home-2.png"}},
              {"time", 5},
              {"url", "https://slicegame.app"}}}};
}

std::string RewardService::Envelope(int code, std::string_view message, const json& data) {
    json out = {{api::kCode, code}, {api::kData, data}};
    if (!message.empty()) out[api::kMessage] = message;
    return out.dump();
}

RewardService::Handler RewardService::Find(std::string_view path) {
    struct Route {
        std::string_view path;
        Handler handler;
    };
    static const Route kRoutes[] = {
        {api::kCoinConfigListPath, &RewardService::CoinConfigList},
        {api::kUserCoinInfoPath, &RewardService::UserCoinInfo},
        {api::kGenerateCoinSysCodePath, &RewardService::GenerateCoinSysCode},
        {api::kUserCoinInfoSysCodePath, &RewardService::UserCoinInfoSysCode},
        {api::kAddUserScorePath, &RewardService::AddUserScore},
        {api::kSubUserScorePath, &RewardService::SubUserScore},
        {kClientConfigPath, &RewardService::ClientConfig},
        {api::kBoxClaimPath, &RewardService::BoxClaim},
        {api::kDoubleRewardPath, &RewardService::SettlementDouble},
        {api::kAdWatchedPath, &RewardService::AdWatched},
        {api::kAdRebatePath, &RewardService::AdRebate},
        {api::kAchievementDataPath, &RewardService::AchievementData},
        {api::kAchievementReachPath, &RewardService::AchievementReach},
        {api::kRatePromptPath, &RewardService::RatePrompt},
        {api::kChangeCountryPath, &RewardService::ChangeCountry},
        {api::kWithdrawTestPath, &RewardService::WithdrawTest},
        {api::kWithdrawAccountTestPath, &RewardService::WithdrawAccountTest},
        {api::kUploadTransformPath, &RewardService::UploadTransform},
    };
    for (const Route& r : kRoutes)
        if (r.path == path) return r.handler;
    return nullptr;
}

RewardReply RewardService::Handle(std::string_view path, const std::optional<std::string>& adHeader,
                                  std::string_view body) {
    const bool login = path == api::kLoginPath;
    const Handler handler = login ? nullptr : Find(path);
    Outcome outcome;
    Account account;
    if (!login && !handler) {
        outcome = {api::kUnknownPath, "unknown path"};
    } else {
        if (!login) outcome = Authenticate(adHeader, account);
        if (outcome.code == api::kOk) {
            json parsed = json::parse(body, nullptr, false);
            if (parsed.is_null()) parsed = json::object();  // a body of `null` carries no members
            if (parsed.is_discarded() || !parsed.is_object())
                outcome = {api::kMalformedBody, "the body is not a JSON object"};
            else
                outcome = login ? Login(parsed) : (this->*handler)(account, parsed);
        }
    }
    // The audit: a known path, the account and the amount only (bodies and
    // headers carry secrets); a plain read or login that went well logs nothing.
    const std::string_view shown = login || handler ? path : std::string_view("an unknown path");
    if (outcome.code != api::kOk)
        engine::Log::Warningf("reward server: audit user={} route={} amount={} result=refused {}: {}",
                              account.userId, shown, outcome.amount, outcome.code, outcome.message);
    else if (outcome.grant)
        engine::Log::Infof("reward server: audit user={} route={} amount={} result=granted", account.userId,
                           shown, outcome.amount);
    const int status = outcome.code == api::kUnknownPath   ? 404
                       : outcome.code == api::kServerError ? 500
                                                           : 200;
    return {status, Envelope(outcome.code, outcome.message, outcome.data)};
}

RewardService::Outcome RewardService::Authenticate(const std::optional<std::string>& adHeader,
                                                   Account& account) {
    if (!adHeader || adHeader->empty()) return {api::kMissingHeader, "no request header"};
    if (adHeader->size() > 4 * api::kMaxFieldSize)
        return {api::kMissingHeader, "the request header is too long"};
    const json header = json::parse(*adHeader, nullptr, false);
    if (header.is_discarded() || !header.is_object())
        return {api::kMissingHeader, "the request header is not JSON"};
    if (!RequestSigner::Verify(header, secret_)) return {api::kBadSignature, "bad signature"};
    const auto token = Text(header, api::kHeaderToken, true);
    const auto device = Text(header, api::kHeaderDeviceId, true, {}, api::kMaxDeviceIdSize);
    if (!token || !device) return {api::kUnknownAccount, "the header names no account"};
    // One code for every stale, future or ill-formed time stamp and for an
    // old token: the client logs in again on it.
    const std::int64_t now = UnixSeconds();
    const auto stamp = Seconds(Text(header, api::kHeaderTimestamp, false).value_or(""));
    if (!stamp || *stamp < now - rules_.credentialLifetime || *stamp > now + rules_.clockSkew)
        return {api::kExpired, "the header's time stamp is expired or ill-formed"};
    auto found = store_.FindByToken(RewardStore::HashSecret(*token));
    if (!found.ok()) return {api::kServerError, "storage failure"};
    if (!found.value || found.value->deviceId != *device) return {api::kUnknownAccount, "unknown account"};
    if (now - found.value->tokenIssued > rules_.credentialLifetime)
        return {api::kExpired, "the token has expired"};
    account = *found.value;
    account.signedAt = *stamp;
    return {};
}

RewardService::Outcome RewardService::Login(const json& body) {
    const auto device = Text(body, api::kDeviceId, true, {}, api::kMaxDeviceIdSize);
    const auto key = Text(body, api::kDeviceKey, true);
    const auto country = Text(body, api::kCountryCode, false, kDefaultCountry, 8);
    const auto channel = Text(body, api::kChannel, false);
    if (!device || !country || !channel) return {api::kMalformedBody, "deviceId, countryCode or channel"};
    if (!key || key->size() < api::kMinDeviceKeySize) return {api::kBadDeviceKey, "no device key"};
    constexpr std::string_view kHex = "0123456789abcdef";
    constexpr std::string_view kInvite = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const std::string token = RandomText(32, kHex);
    const std::string invite = RandomText(8, kInvite);
    if (token.empty() || invite.empty()) return {api::kServerError, "no random bytes"};
    const std::int64_t now = UnixSeconds();
    LoginRecord record{*device, RewardStore::HashSecret(*key),  *country, *channel, Now(),
                       now,     RewardStore::HashSecret(token), invite};
    if (record.deviceKeyHash.empty() || record.tokenHash.empty()) return {api::kServerError, "no digest"};
    auto account = store_.Login(record);
    if (account.status == StoreStatus::BadDeviceKey)
        return {api::kBadDeviceKey, "the device key does not match the device's"};
    if (!account.ok()) return {api::kServerError, "storage failure"};
    Account& a = account.value;
    a.accessToken = token;
    return {api::kOk,
            {},
            {{api::kLoginInfo, LoginInfo(a)},
             {api::kAdHeader, RequestSigner::MakeHeader(a.deviceId, a.accessToken, now, secret_)}}};
}

RewardService::Outcome RewardService::CoinConfigList(const Account&, const json&) {
    json list = json::array();
    for (const CoinSystem& s : kCoinSystems) list.push_back(CoinConfig(s));
    return {api::kOk, {}, {{api::kCoinConfigList, list}}};
}

RewardService::Outcome RewardService::UserCoinInfo(const Account& account, const json& body) {
    const auto sys = Text(body, api::kSysCode, true);
    if (!sys) return {api::kMalformedBody, "sysCode"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    const auto balance = store_.GetBalance(account.userId, *sys);
    if (!balance.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk, {}, {{api::kUserCoin, CoinModel(*s, balance.value)}}};
}

RewardService::Outcome RewardService::GenerateCoinSysCode(const Account&, const json& body) {
    const auto sys = Text(body, api::kSysCode, true);
    if (!sys) return {api::kMalformedBody, "sysCode"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    return {api::kOk, {}, {{api::kCoinConfig, CoinConfig(*s)}}};
}

RewardService::Outcome RewardService::UserCoinInfoSysCode(const Account& account, const json& body) {
    const auto sys = Text(body, api::kSysCode, true);
    const auto code = Text(body, api::kCoinCode, true);
    if (!sys || !code) return {api::kMalformedBody, "sysCode or coinCode"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    const auto balance = store_.GetBalance(account.userId, *sys);
    const auto times = store_.CountBookings(account.userId, *sys, *code);
    if (!balance.ok() || !times.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            {{"sysCode", *sys},
             {"coinCode", *code},
             {"coin", balance.value.coin},
             {"totalAdd", balance.value.totalAdd},
             {api::kTimes, times.value}}};
}

RewardService::Outcome RewardService::AddUserScore(const Account& account, const json& body) {
    return ChangeScore(account, body, 1);
}

RewardService::Outcome RewardService::SubUserScore(const Account& account, const json& body) {
    return ChangeScore(account, body, -1);
}

namespace {

// A positive, finite amount within bounds.
std::optional<double> Amount(const json& body, int& code) {
    const auto it = body.find(api::kAmount);
    if (it == body.end() || !it->is_number()) {
        code = api::kMalformedBody;
        return std::nullopt;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || v <= 0 || v > kMaxAmount) {
        code = api::kInvalidAmount;
        return std::nullopt;
    }
    return v;
}

}  // namespace

RewardService::Outcome RewardService::ChangeScore(const Account& account, const json& body, double sign) {
    const auto sys = Text(body, api::kSysCode, true);
    const auto code = Text(body, api::kCoinCode, false);
    const auto backup = Text(body, api::kBackup, false);
    if (!sys || !code || !backup) return {api::kMalformedBody, "sysCode, coinCode or backup"};
    int refusal = 0;
    const auto amount = Amount(body, refusal);
    if (!amount) return {refusal, "amount"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    const bool adding = sign > 0;
    Outcome over;
    if (adding) {
        over = {api::kOverLimit, "", nullptr, true, *amount};
        const auto limit = rules_.scoreLimits.find(*sys);
        if (limit == rules_.scoreLimits.end()) {
            over.message = "the server adds nothing of this coin system on request";
            return over;
        }
        if (*amount > limit->second.perCall) {
            over.message = "over the limit of one addition";
            return over;
        }
    }
    const std::string now = Now();
    Booking b;
    bool overDay = false;
    const StoreStatus status = store_.Transact("changing a score", [&](StoreTx& tx) {
        if (adding) {
            const double today =
                tx.AddedSince(account.userId, *sys, kClientAddReason, now.substr(0, 10) + " 00:00:00");
            if (today + *amount > rules_.scoreLimits.at(*sys).perDay) {
                overDay = true;
                return;
            }
        }
        b = tx.Book(account.userId, *sys, *code, *backup, sign * *amount,
                    adding ? kClientAddReason : kClientTakeReason, now);
    });
    if (status == StoreStatus::Insufficient)
        return {api::kInsufficient, "insufficient balance", nullptr, false, *amount};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (overDay) {
        over.message = "over the day's limit of additions";
        return over;
    }
    json userCoin = CoinConfig(*s);
    userCoin["coin"] = b.balance.coin;
    userCoin["totalAdd"] = b.balance.totalAdd;
    return {api::kOk,
            {},
            {{"optCoin", *amount},
             {"userCoin", userCoin},
             {"userCoinDetail",
              {{"backup", *backup},
               {"requestNo", std::to_string(b.requestNo)},
               {"beforeCoin", b.beforeCoin},
               {"actualCoin", b.actualCoin},
               {"operateCoin", b.operateCoin}}}},
            adding,
            *amount};
}

RewardService::Outcome RewardService::ClientConfig(const Account&, const json&) {
    return {api::kOk, {}, {{api::kConfig, clientConfig_}}};
}

}  // namespace reward_server
