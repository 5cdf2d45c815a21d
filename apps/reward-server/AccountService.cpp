// The account's country: the signed-in player moves their own account, and
// the next login answers the new country.

#include <string>

#include "apps/reward-server/RewardService.h"
#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;

RewardService::Outcome RewardService::ChangeCountry(const Account& account, const nlohmann::json& body) {
    const auto user = body.find(api::kChangeCountryUserKey);
    const auto country = body.find(api::kChangeCountryCodeKey);
    if (user == body.end() || !user->is_string() || country == body.end() || !country->is_string())
        return {api::kMalformedBody, "userId or countryCode"};
    // The account is the header's; the query only confirms it.
    if (user->get<std::string>() != std::to_string(account.userId))
        return {api::kUnknownAccount, "the query names another account"};
    const std::string code = country->get<std::string>();
    if (!api::IsCountryCode(code)) return {api::kMalformedBody, "not a country code"};
    const auto changed = store_.SetCountry(account.userId, code);
    if (!changed.ok()) return {api::kServerError, "storage failure"};
    return {api::kOk,
            {},
            {{api::kChangeCountryUserKey, changed.value.userId},
             {api::kChangeCountryCodeKey, changed.value.countryCode}}};
}

}  // namespace reward_server
