/*
 * Answers the sign-in calendar's three routes from checkin_claims, where an account's newest row
 * alone decides the position. Each handler does its reads and writes in one store transaction and
 * builds the answer afterwards from captured variables. Finish writes the day's row and its grant
 * together; Double later reads that row and pays from it, not from the current awards. The awards
 * are indexed by position, 0 to 6, so the list must keep its seven entries.
 */
#include "apps/reward-server/modules/CheckinService.h"

#include <optional>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/ServerClock.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "platform/web/RewardGameApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

// Serves both as the prefix of the grant key and as the code booked with the money. Another value
// would give days already paid a different key.
constexpr const char* kClaimCode = "checkin";
constexpr const char* kDoubleCode = "checkin_double";

// Version 3: one row per claimed day; the money is the store's grant.
constexpr SchemaStep kSchema[] = {
    {3, R"(CREATE TABLE checkin_claims(
         user_id INTEGER NOT NULL REFERENCES accounts(user_id),
         day TEXT NOT NULL,
         day_index INTEGER NOT NULL CHECK(day_index BETWEEN 0 AND 6),
         sys_code TEXT NOT NULL,
         amount REAL NOT NULL,
         doubled INTEGER NOT NULL DEFAULT 0,
         PRIMARY KEY(user_id, day));)"},
};

// The grant keys of a day's claim and of its double.
std::string ClaimKey(const std::string& day) {
    return std::string(kClaimCode) + ":" + day;
}

std::string DoubleKey(const std::string& day) {
    // Box doubles also start with "double:" but go on with a bare claim id, so the "checkin:" part
    // keeps the two kinds of key apart.
    return "double:" + ClaimKey(day);
}

struct ClaimRow {
    std::string day;
    int index = 0;
    std::string sysCode;
    double amount = 0;
    bool doubled = false;
};

// Where the calendar stands, counted from 0. The defaults are the position of an account without
// claims.
struct Position {
    int currentDay = 0;
    bool checkedToday = false;
};

// Sorting the day as text gives date order because Today writes year, month and day with leading
// zeros. The primary key allows one row per account and day, so there are no ties.
std::optional<ClaimRow> LastClaim(StoreTx& tx, std::int64_t userId) {
    StoreQuery s(tx,
                 "SELECT day, day_index, sys_code, amount, doubled FROM checkin_claims WHERE user_id = ? "
                 "ORDER BY day DESC LIMIT 1");
    s.Bind(userId);
    if (!s.Step()) return std::nullopt;
    return ClaimRow{s.Text(0), static_cast<int>(s.Int(1)), s.Text(2), s.Real(3), s.Int(4) != 0};
}

// After a claim of index 2, the same day gives {2, true} and a later day {3, false}. After index
// 6, (6 + 1) % 7 starts again at 0. Comparing with <= rather than == keeps a clock that went back
// from opening a second claim.
Position PositionOf(const std::optional<ClaimRow>& last, const std::string& today) {
    if (!last) return {};
    if (today <= last->day) return {last->index, true};
    return {(last->index + 1) % kCheckinDays, false};
}

// Leaves doubled to the table's default of 0. The primary key refuses a second row for the same
// account and day.
void AddClaim(StoreTx& tx, std::int64_t userId, const std::string& day, int index,
              const CheckinAward& award) {
    StoreQuery s(
        tx, "INSERT INTO checkin_claims(user_id, day, day_index, sys_code, amount) VALUES(?, ?, ?, ?, ?)");
    s.Bind(userId).Bind(day).Bind(std::int64_t{index}).Bind(award.sysCode).Bind(award.amount).Run();
}

void MarkDoubled(StoreTx& tx, std::int64_t userId, const std::string& day) {
    StoreQuery s(tx, "UPDATE checkin_claims SET doubled = 1 WHERE user_id = ? AND day = ?");
    s.Bind(userId).Bind(day).Run();
}

// One claim a day is the whole allowance, so currentLevel is 1 of 1 once today is claimed and 0
// before.
json Ads(bool checkedToday) {
    return {{"levelMax", 1},    {"levelMaxPerRound", 1}, {"currentLevel", checkedToday ? 1 : 0},
            {"video", 1},       {"interstitial", 1},     {"countdown", 0},
            {"lockInterval", 0}};
}

}  // namespace

// Starts with the built-in awards, so indexing by position works even before Load. Without a day
// clock in the settings, clock::UnixNow is used.
CheckinService::CheckinService(const ModuleContext& context)
    : store_(context.store),
      dayClock_(context.settings.dayClock ? context.settings.dayClock : clock::UnixNow),
      rulesFile_(context.settings.checkinRulesFile),
      awards_(DefaultCheckinAwards()) {}

// Replaces the awards only after the whole file was read; on failure the earlier list stays.
bool CheckinService::Load() {
    auto awards = ReadCheckinAwards(rulesFile_);
    if (!awards) return false;
    awards_ = std::move(*awards);
    return true;
}

std::vector<SchemaStep> CheckinService::Schema() {
    return {std::begin(kSchema), std::end(kSchema)};
}

std::vector<Route> CheckinService::Routes() {
    std::vector<Route> routes = {
        {api::kGameStartPath, [this](const Call& c) { return Start(c); }},
        {api::kGameFinishPath, [this](const Call& c) { return Finish(c); }},
        {api::kDoubleRewardPath, [this](const Call& c) { return Double(c); }},
    };
    // The double's path is shared with the gift boxes, so the game code is what brings a sign-in
    // call here.
    for (Route& r : routes) r.gameCode = api::kCheckinGameCode;
    return routes;
}

std::string CheckinService::Today() const {
    return clock::Utc(static_cast<std::time_t>(dayClock_()), "%Y-%m-%d");
}

namespace {

// doubles is 1 only in Finish's answer, where the claim just paid can still be doubled; the other
// callers pass 0.
json AwardOf(const std::string& id, const CheckinAward& a, std::int32_t doubles) {
    return grants::Award(id, a.sysCode, a.sysName, kClaimCode, a.amount, doubles);
}

// The award ids count from 1 while currentDay counts from 0, so currentDay 0 belongs to
// "checkin/1".
json Config(const std::vector<CheckinAward>& awards, const Position& at) {
    json list = json::array();
    for (std::size_t i = 0; i < awards.size(); ++i)
        list.push_back(AwardOf("checkin/" + std::to_string(i + 1), awards[i], 0));
    return {{"currentDay", at.currentDay}, {"checkedToday", at.checkedToday ? 1 : 0}, {"awards", list}};
}

}  // namespace

Outcome CheckinService::Start(const Call& call) {
    const Account& account = call.account;
    const std::string today = Today();
    Position at;
    Balance balance;
    // Position and balance are read in one transaction because the position decides which coin
    // system's balance is wanted. Nothing is written.
    const StoreStatus status = store_.Transact("reading the sign-in calendar", [&](StoreTx& tx) {
        at = PositionOf(LastClaim(tx, account.userId), today);
        balance = tx.GetBalance(account.userId, awards_[at.currentDay].sysCode);
    });
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    const CheckinAward& award = awards_[at.currentDay];
    return {api::kOk,
            {},
            {{"award", AwardOf("checkin/" + std::to_string(at.currentDay + 1), award, 0)},
             {"userCoin", grants::UserCoin(award.sysCode, account.deviceId, balance)},
             {"ads", Ads(at.checkedToday)},
             {"config", Config(awards_, at)}}};
}

Outcome CheckinService::Finish(const Call& call) {
    const Account& account = call.account;
    // Read once, so the row and the grant key name the same day even if the date changes during
    // the call.
    const std::string today = Today();
    const std::string key = ClaimKey(today);
    Position at;
    Booking paid;
    const StoreStatus status = store_.Transact("claiming a sign-in day", [&](StoreTx& tx) {
        at = PositionOf(LastClaim(tx, account.userId), today);
        // Nothing is written or booked on a day already claimed; the flag in at carries the
        // refusal out of the lambda.
        if (at.checkedToday) return;
        const CheckinAward& award = awards_[at.currentDay];
        AddClaim(tx, account.userId, today, at.currentDay, award);
        paid =
            tx.Grant(account.userId, key, award.sysCode, kClaimCode, award.amount, "sign-in", clock::Now());
    });
    const CheckinAward& award = awards_[at.currentDay];
    Outcome out;
    out.grant = true;
    out.amount = award.amount;
    // A repeat shows in two ways: the position already stands on today, or the store finds the
    // day's grant key used. Both get the same answer.
    if (status == StoreStatus::AlreadyClaimed || (status == StoreStatus::Ok && at.checkedToday)) {
        out.code = api::kAlreadySigned;
        out.message = "signed in today already";
        return out;
    }
    if (status != StoreStatus::Ok) {
        out.code = api::kServerError;
        out.message = "storage failure";
        return out;
    }
    // The position was read before the claim, so the flag is raised by hand for Config. currentDay
    // stays on the day just paid.
    at.checkedToday = true;
    out.data = {{"award", AwardOf(key, award, 1)},
                {"userCoin", grants::UserCoin(award.sysCode, account.deviceId, paid.balance)},
                {"ads", Ads(true)},
                {"config", Config(awards_, at)}};
    return out;
}

Outcome CheckinService::Double(const Call& call) {
    const Account& account = call.account;
    std::optional<ClaimRow> last;
    Booking paid;
    Outcome refusal;
    const StoreStatus status = store_.Transact("doubling a sign-in award", [&](StoreTx& tx) {
        last = LastClaim(tx, account.userId);
        // The order of the checks picks the answer: a claim already doubled is reported as such
        // even when no video is left. The last claim may be from an earlier day, as its date is
        // not compared with today's.
        if (!last) {
            refusal = {api::kNothingToDouble, "no sign-in award to double"};
        } else if (last->doubled) {
            refusal = {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
        } else if (grants::UnpaidVideos(tx, account.userId) <= 0) {
            refusal = {api::kNothingDue, "no watched video left to pay the double"};
        } else {
            const std::string now = clock::Now();
            const std::string key = DoubleKey(last->day);
            // Spending the video, paying and marking the row belong in one transaction, so that a
            // failed grant does not cost the account its video.
            grants::SpendVideoOnDouble(tx, account.userId, key, now);
            paid = tx.Grant(account.userId, key, last->sysCode, kDoubleCode, last->amount, "sign-in double",
                            now);
            MarkDoubled(tx, account.userId, last->day);
        }
    });
    // A failed transaction overrides whatever the lambda chose; otherwise its refusal, or the
    // untouched Outcome of a paid double, goes on to the check below.
    if (status == StoreStatus::AlreadyClaimed)
        refusal = {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
    else if (status != StoreStatus::Ok)
        refusal = {api::kServerError, "storage failure"};
    refusal.grant = true;
    refusal.amount = last ? last->amount : 0;
    if (refusal.code != api::kOk) return refusal;
    return {
        api::kOk,
        {},
        {{"award", AwardOf(DoubleKey(last->day), {last->sysCode, SysName(last->sysCode), last->amount}, 0)},
         {"userCoin", grants::UserCoin(last->sysCode, account.deviceId, paid.balance)}},
        true,
        last->amount};
}

// Takes the name from the first award in that system. A row may name a system the current rules no
// longer pay in, and then the code itself serves as the name.
std::string CheckinService::SysName(const std::string& sysCode) const {
    for (const CheckinAward& a : awards_)
        if (a.sysCode == sysCode) return a.sysName;
    return sysCode;
}

}  // namespace reward_server
