/*
 * Serves the coin systems' settings, balances and booking counts, and lets clients add to or take
 * from a balance. The systems are a fixed table, and a request's sysCode is looked up there before
 * the store is asked. The two score routes share ChangeScore, told apart by a sign. It checks the
 * limit per call before the transaction and the limit per day inside it, next to the booking.
 */
#include "apps/reward-server/modules/CoinService.h"

#include <cmath>

#include <fmt/format.h>

#include "apps/reward-server/RequestFields.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// Caps one request in either direction. It lies far below 2^53, about 9e15, up to which a double
// holds whole numbers exactly.
constexpr double kMaxAmount = 1e12;
// The ledger's reasons of the additions and takings clients ask for.
const std::string kClientAddReason = "client add";
// Takings carry a reason of their own because the day's limit sums additions by reason.
const std::string kClientTakeReason = "client take";

// convertCoin is a divisor in CoinModel, so it must not be zero.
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

// The pointer leads into the constant table and stays valid; nullptr means the code is unknown.
// The match is exact, including case.
const CoinSystem* FindSystem(const std::string& sysCode) {
    for (const CoinSystem& s : kCoinSystems)
        if (s.sysCode == sysCode) return &s;
    return nullptr;
}

json CoinConfig(const CoinSystem& s) {
    return {{"configName", s.configName},
            {"icon", ""},
            {"sysCode", s.sysCode},
            {"withdrawAble", s.withdrawAble},
            {"convertCoin", s.convertCoin}};
}

// coin stays in the system's own units, while balance is the cash value as text with two decimals:
// 12345 coins at 10000 per unit give "1.23".
json CoinModel(const CoinSystem& s, const Balance& b) {
    return {{"coin", b.coin},
            {"sysCode", s.sysCode},
            {"totalAdd", b.totalAdd},
            {"convertCoin", s.convertCoin},
            {"balance", fmt::format("{:.2f}", b.coin / s.convertCoin)}};
}

// A positive, finite amount within bounds.
std::optional<double> Amount(const json& body, int& code) {
    // A missing or non-numeric amount counts as a malformed body, a number out of range as an
    // invalid amount. code is written only when nullopt is returned.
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

// The rules are held by reference, so the settings they belong to must outlive this service.
CoinService::CoinService(const ModuleContext& context)
    : store_(context.store), rules_(context.settings.rules) {}

std::vector<Route> CoinService::Routes() {
    return {
        {api::kCoinConfigListPath, [this](const Call& c) { return ConfigList(c); }},
        {api::kUserCoinInfoPath, [this](const Call& c) { return UserCoinInfo(c); }},
        {api::kGenerateCoinSysCodePath, [this](const Call& c) { return GenerateSysCode(c); }},
        {api::kUserCoinInfoSysCodePath, [this](const Call& c) { return UserCoinInfoByCode(c); }},
        {api::kAddUserScorePath, [this](const Call& c) { return ChangeScore(c, 1); }},
        {api::kSubUserScorePath, [this](const Call& c) { return ChangeScore(c, -1); }},
    };
}

Outcome CoinService::ConfigList(const Call&) {
    json list = json::array();
    for (const CoinSystem& s : kCoinSystems) list.push_back(CoinConfig(s));
    return {api::kOk, {}, {{api::kCoinConfigList, list}}};
}

Outcome CoinService::UserCoinInfo(const Call& call) {
    const auto sys = fields::Text(call.body, api::kSysCode, true);
    if (!sys) return {api::kMalformedBody, "sysCode"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    const auto balance = store_.GetBalance(call.account.userId, *sys);
    if (!balance.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk, {}, {{api::kUserCoin, CoinModel(*s, balance.value)}}};
}

// Creates and stores nothing: it returns the settings of the system named in the request.
Outcome CoinService::GenerateSysCode(const Call& call) {
    const auto sys = fields::Text(call.body, api::kSysCode, true);
    if (!sys) return {api::kMalformedBody, "sysCode"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    return {api::kOk, {}, {{api::kCoinConfig, CoinConfig(*s)}}};
}

// Only sysCode must be in the table; coinCode is passed to the count as given.
Outcome CoinService::UserCoinInfoByCode(const Call& call) {
    const auto sys = fields::Text(call.body, api::kSysCode, true);
    const auto code = fields::Text(call.body, api::kCoinCode, true);
    if (!sys || !code) return {api::kMalformedBody, "sysCode or coinCode"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    const auto balance = store_.GetBalance(call.account.userId, *sys);
    const auto times = store_.CountBookings(call.account.userId, *sys, *code);
    if (!balance.ok() || !times.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            {{"sysCode", *sys},
             {"coinCode", *code},
             {"coin", balance.value.coin},
             {"totalAdd", balance.value.totalAdd},
             {api::kTimes, times.value}}};
}

// The amount in the body is positive for both directions, and sign gives it its direction just
// before booking. Field, amount and system checks come first, so a bad request never opens a
// transaction.
Outcome CoinService::ChangeScore(const Call& call, double sign) {
    const json& body = call.body;
    const Account& account = call.account;
    const auto sys = fields::Text(body, api::kSysCode, true);
    const auto code = fields::Text(body, api::kCoinCode, false);
    const auto backup = fields::Text(body, api::kBackup, false);
    if (!sys || !code || !backup) return {api::kMalformedBody, "sysCode, coinCode or backup"};
    int refusal = 0;
    const auto amount = Amount(body, refusal);
    if (!amount) return {refusal, "amount"};
    const CoinSystem* s = FindSystem(*sys);
    if (!s) return {api::kUnknownCoinSystem, "unknown coin system"};
    const bool adding = sign > 0;
    Outcome over;
    if (adding) {
        // One refusal prepared for the three limit checks, which differ only in the message.
        // Takings leave it unused.
        over = {api::kOverLimit, "", nullptr, true, *amount};
        const auto limit = rules_.scoreLimits.find(*sys);
        // A system without an entry takes no client additions at all. This also guarantees that
        // the at() lookup inside the transaction finds its entry.
        if (limit == rules_.scoreLimits.end()) {
            over.message = "the server adds nothing of this coin system on request";
            return over;
        }
        if (*amount > limit->second.perCall) {
            over.message = "over the limit of one addition";
            return over;
        }
    }
    const std::string now = clock::Now();
    Booking b;
    bool overDay = false;
    const StoreStatus status = store_.Transact("changing a score", [&](StoreTx& tx) {
        if (adding) {
            // Summed in the same transaction as the booking, so the total checked is the one the
            // booking adds to. With a perDay of 500 and 450 added today, 50 more reaches the limit
            // and passes, while 60 is refused.
            const double today = tx.AddedSince(account.userId, *sys, kClientAddReason, clock::DayStart(now));
            if (today + *amount > rules_.scoreLimits.at(*sys).perDay) {
                // Returning without a booking still ends the transaction with Ok, so overDay must
                // be checked before b is used.
                overDay = true;
                return;
            }
        }
        // A taking of 30 is booked as -30.
        b = tx.Book(account.userId, *sys, *code, *backup, sign * *amount,
                    adding ? kClientAddReason : kClientTakeReason, now);
    });
    // Insufficient needs its own answer ahead of the general check, which would report it as a
    // storage failure.
    if (status == StoreStatus::Insufficient)
        return {api::kInsufficient, "insufficient balance", nullptr, false, *amount};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (overDay) {
        over.message = "over the day's limit of additions";
        return over;
    }
    // The system's settings and the balance after the booking are merged into one object, and the
    // balance comes from the booking itself, so no second read is needed.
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

}  // namespace reward_server
