// The scratch card: a start deals one card (booked for nothing) unless one
// is still open or the cards are used up; a claim pays the open card once.

#include <string>

#include "apps/reward-server/FeatureGrants.h"
#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;
namespace {

constexpr const char* kGameCode = "LuckyScratch";
constexpr const char* kDealtCode = "scratch_dealt";
constexpr const char* kPaidCode = "scratch";
constexpr std::int64_t kCardsMax = 10;
constexpr std::int64_t kCardsPerRound = 5;
constexpr double kCardCoins[] = {20, 50, 30, 100, 40};

double CardAmount(std::int64_t card) {
    return kCardCoins[static_cast<std::size_t>(card - 1) % std::size(kCardCoins)];
}

json Ads(std::int64_t paid) {
    return {
        {"levelMax", kCardsMax}, {"levelMaxPerRound", kCardsPerRound}, {"currentLevel", paid}, {"video", 1}};
}

}  // namespace

RewardService::Outcome RewardService::ScratchStart(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    const auto dealt = store_.CountBookings(account.userId, sys, kDealtCode);
    const auto paid = store_.CountBookings(account.userId, sys, kPaidCode);
    if (!dealt.ok() || !paid.ok()) return {api::kServerError, "storage failure"};
    std::int64_t cards = dealt.value;
    if (cards == paid.value && paid.value < kCardsMax) {
        const std::string backup = "card " + std::to_string(cards + 1);
        if (!store_.Book(account.userId, sys, kDealtCode, backup, 0, grants::Now()).ok())
            return {api::kServerError, "storage failure"};
        ++cards;
    }
    const auto balance = store_.GetBalance(account.userId, sys);
    if (!balance.ok()) return {api::kServerError, "storage failure"};
    // At the limit no card is open: the award is empty and the view shows the limit.
    const bool open = cards > paid.value;
    const json award = open ? grants::Award("scratch/" + std::to_string(cards), CardAmount(cards), 1)
                            : grants::Award("", 0, 0);
    return {api::kOk,
            {},
            {{"award", award},
             {"userCoin", grants::UserCoin(account, balance.value)},
             {"ads", Ads(paid.value)},
             {"config", {{"firstTimes", 0}}}}};
}

RewardService::Outcome RewardService::ScratchClaim(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    const auto dealt = store_.CountBookings(account.userId, sys, kDealtCode);
    const auto paid = store_.CountBookings(account.userId, sys, kPaidCode);
    if (!dealt.ok() || !paid.ok()) return {api::kServerError, "storage failure"};
    if (paid.value >= dealt.value) return {api::kNothingDue, "no scratch card is open"};
    const std::int64_t card = paid.value + 1;
    const std::string id = "scratch/" + std::to_string(card);
    const auto claimed = store_.Claim(account.userId, id, sys, kPaidCode, CardAmount(card), grants::Now());
    if (claimed.status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "card already paid"};
    if (!claimed.ok()) return {api::kServerError, "storage failure"};
    const json award = grants::Award(id, CardAmount(card), 1);
    return {api::kOk,
            {},
            {{"award", award},
             {"userCoin", grants::UserCoin(account, claimed.value.balance)},
             {"ads", Ads(card)},
             {"config", award}}};
}

}  // namespace reward_server
