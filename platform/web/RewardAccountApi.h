#pragma once
// The reward server's account endpoints and the SDK test panel's checks.
// Shared by the server and its clients; header-only. Paths are whole: the
// service's path comes first, and InService (RewardApi.h) gives what follows it.

#include <string_view>

#include "platform/web/RewardApi.h"

namespace platform::reward_api {

// Moves the signed-in account to another country. A GET with the query
// {from, userId, countryCode}: userId must be the header's account and the
// country a country code. Answers {userId, countryCode}.
inline constexpr std::string_view kChangeCountryPath = "/account/country";
inline constexpr std::string_view kChangeCountryFromKey = "from";
inline constexpr std::string_view kChangeCountryUserKey = "userId";
inline constexpr std::string_view kChangeCountryCodeKey = kCountryCode;

// The SDK test panel's checks; none of them moves money.
// POST {withdraw: {sysCode}}: answers {sysCode, coin}, the balance to withdraw from.
inline constexpr std::string_view kWithdrawTestPath = "/pay/test/withdraw";
inline constexpr std::string_view kWithdrawTestMember = "withdraw";
// POST {account}: answers {userId}, the account the header names.
inline constexpr std::string_view kWithdrawAccountTestPath = "/pay/test/account";
inline constexpr std::string_view kWithdrawAccountMember = "account";
// POST {data: {info}}, info the JSON text of an object of texts: answers
// {fields}, how many it holds. Nothing is kept.
inline constexpr std::string_view kUploadTransformPath = "/account/test/transform";
inline constexpr std::string_view kUploadTransformData = "data";
inline constexpr std::string_view kUploadTransformInfo = "info";

// Two or three capital ASCII letters.
constexpr bool IsCountryCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (const char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

}  // namespace platform::reward_api
