/*
 * Answers requests to double an award. SettlementDouble sends achievements to their own handler
 * and the rest to BoxService::Double, which checks the game code's rule, lets the store do the
 * doubling and turns its status into a reply code.
 */
#include "apps/reward-server/BoxService.h"
#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"

namespace reward_server {
namespace api = platform::reward_api;
using nlohmann::json;

BoxOutcome BoxService::Double(std::int64_t userId, const std::string& deviceId, const json& body) {
    const std::string code = box_detail::GameCodeOf(body);
    if (code.empty()) return {api::kMalformedBody, "gameCode"};
    // Only an award granted with doubles 1 may be doubled.
    const auto rule = rules_.find(code);
    // An unknown code and a rule that forbids doubling get the same answer as an account with no
    // award to double, and neither reaches the store.
    if (rule == rules_.end() || rule->second.doubles != 1)
        return {api::kNothingToDouble, "no award of that game code to double"};
    const auto doubled = store_.DoubleLast(userId, code, box_detail::NowText());
    switch (doubled.status) {
        case BoxStatus::Ok:
            break;
        case BoxStatus::NothingToDouble:
            return {api::kNothingToDouble, "no award of that game code to double"};
        case BoxStatus::AlreadyDoubled:
            return {api::kAlreadyDoubled, std::string(api::kAlreadyDoubledMessage)};
        default:
            return {api::kServerError, "storage failure"};
    }
    const BoxDouble& d = doubled.value;
    const std::string& sysName = rule->second.sysName;
    return {api::kOk,
            {},
            {{"award", box_detail::Award("double:" + std::to_string(d.claimId), d.sysCode, sysName, code,
                                         d.amount, 0)},
             {"userCoin", box_detail::UserCoin(d.sysCode, deviceId, d.booking.balance)}}};
}

RewardService::Outcome RewardService::SettlementDouble(const Account& account, const json& body) {
    // The achievement's steps are booked by their own endpoint, not as box claims.
    if (IsAchievement(body)) return AchievementDouble(account);
    // Tested after the achievement branch, so achievements can be doubled on a server without gift
    // boxes.
    if (!boxes) return {api::kServerError, "no gift boxes on this server"};
    BoxOutcome out = boxes->Double(account.userId, account.deviceId, body);
    // A refusal carries no award, and value() throws on JSON that is not an object, so the amount
    // is read on success only. It must be read before the data is moved out below.
    const double amount = out.code == api::kOk ? out.data["award"].value("amount", 0.0) : 0.0;
    // Marked as a grant even when refused, then with amount 0.
    return {out.code, std::move(out.message), std::move(out.data), true, amount};
}

}  // namespace reward_server
