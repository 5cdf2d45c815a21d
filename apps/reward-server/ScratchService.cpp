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
// These two codes hold the whole state of the game: the number of ledger rows under each tells how
// many cards were dealt and paid. Changing either text would restart that count for existing
// accounts.
constexpr const char* kDealtCode = "scratch_dealt";
constexpr const char* kPaidCode = "scratch";
constexpr std::int64_t kCardsMax = 10;
// Only reported to the client; dealing is limited by kCardsMax alone.
constexpr std::int64_t kCardsPerRound = 5;
constexpr double kCardCoins[] = {20, 50, 30, 100, 40};

// Cards count from 1 and the amounts repeat after five: card 1 pays 20, card 5 pays 40 and card 6
// pays 20 again. Both callers pass 1 or more.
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
    std::int64_t cards = 0;
    std::int64_t paid = 0;
    Balance balance;
    // The count and the deal are one transaction: parallel starts deal one card.
    const StoreStatus status = store_.Transact("dealing a scratch card", [&](StoreTx& tx) {
        cards = tx.CountBookings(account.userId, sys, kDealtCode);
        paid = tx.CountBookings(account.userId, sys, kPaidCode);
        // Equal counts mean no card is open. With 3 dealt and 2 paid, nothing is booked and card 3
        // is shown again; with 3 and 3, card 4 is dealt; with 10 and 10, the limit stops it.
        if (cards == paid && paid < kCardsMax) {
            tx.Book(account.userId, sys, kDealtCode, "card " + std::to_string(cards + 1), 0, "scratch deal",
                    grants::Now());
            // Keeps the local count in step with the row just booked, so the award below names the
            // new card.
            ++cards;
        }
        balance = tx.GetBalance(account.userId, sys);
    });
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    // At the limit no card is open: the award is empty and the view shows the limit.
    const bool open = cards > paid;
    const json award = open ? grants::Award("scratch/" + std::to_string(cards), CardAmount(cards), 1)
                            : grants::Award("", 0, 0);
    return {api::kOk,
            {},
            {{"award", award},
             {"userCoin", grants::UserCoin(account, balance)},
             {"ads", Ads(paid)},
             {"config", {{"firstTimes", 0}}}}};
}

RewardService::Outcome RewardService::ScratchClaim(const Account& account, const json& body) {
    if (!grants::HasGameCode(body, kGameCode)) return {api::kMalformedBody, "gameCode"};
    const std::string sys(grants::kCoinSystem);
    std::int64_t card = 0;
    Booking booked;
    const StoreStatus status = store_.Transact("paying a scratch card", [&](StoreTx& tx) {
        const std::int64_t dealt = tx.CountBookings(account.userId, sys, kDealtCode);
        const std::int64_t paid = tx.CountBookings(account.userId, sys, kPaidCode);
        // Returning here commits a transaction that wrote nothing and leaves card at 0, which is
        // told apart from a storage failure after the status checks.
        if (paid >= dealt) return;
        // Cards are paid in the order they were dealt. With 3 dealt and 2 paid, this is card 3,
        // worth 30 coins.
        card = paid + 1;
        // The row booked under kPaidCode is what closes the card, since it raises the paid count
        // for the next call. The key is the same text ScratchStart gives as the award's id.
        booked = tx.Grant(account.userId, "scratch/" + std::to_string(card), sys, kPaidCode, CardAmount(card),
                          "scratch card", grants::Now());
    });
    if (status == StoreStatus::AlreadyClaimed) return {api::kAlreadyClaimed, "card already paid"};
    if (status != StoreStatus::Ok) return {api::kServerError, "storage failure"};
    if (card == 0) return {api::kNothingDue, "no scratch card is open"};
    const json award = grants::Award("scratch/" + std::to_string(card), CardAmount(card), 1);
    // The card's number is also the new count of paid cards, so it serves as the current level.
    // The last two values mark the reply as a grant and give its amount.
    return {api::kOk,
            {},
            {{"award", award},
             {"userCoin", grants::UserCoin(account, booked.balance)},
             {"ads", Ads(card)},
             {"config", award}},
            true,
            CardAmount(card)};
}

}  // namespace reward_server
