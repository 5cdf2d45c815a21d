#pragma once
// The partner's targeting request, shared by the partner client and the
// reward server that answers it on the desktop: the path, the parameter
// names, the signed text's parts, the answer's members and codes, and the
// key files. Header-only and free of dependencies.

#include <string_view>

namespace platform::partner_api {

// A GET under the server's base address; its query is unescaped.
inline constexpr std::string_view kTargetingPath = "/partner/rta/query";

// Parameter names and the fixed parameter's value.
inline constexpr std::string_view kAppKey = "app_key";
inline constexpr std::string_view kTimestamp = "timestamp";  // milliseconds since 1970 UTC
inline constexpr std::string_view kSignMethod = "sign_method";
inline constexpr std::string_view kSignMethodValue = "sha256";
inline constexpr std::string_view kCountry = "country";
inline constexpr std::string_view kAccount = "account";
inline constexpr std::string_view kDevice = "gaid";
inline constexpr std::string_view kAlternativeDevice = "alt_id";
inline constexpr std::string_view kCampaigns = "campaigns";  // a JSON array of campaign ids
inline constexpr std::string_view kSign = "sign";
// Between a parameter's name and its value in the query.
inline constexpr std::string_view kJoiner = "=";

// The signed text starts with this prefix; the signature is the HMAC-SHA256
// of the text, each byte in kSignByteFormat.
inline constexpr std::string_view kSignPrefix = kTargetingPath;
inline constexpr const char* kSignByteFormat = "%02X";

// The answer: {code, message?, data: {items: [{campaignId, adgroupId, eligible}], token}}.
inline constexpr std::string_view kCode = "code";  // a text
inline constexpr std::string_view kMessage = "message";
inline constexpr std::string_view kData = "data";
inline constexpr std::string_view kItems = "items";
inline constexpr std::string_view kToken = "token";
inline constexpr std::string_view kCampaignId = "campaignId";
inline constexpr std::string_view kAdgroupId = "adgroupId";
inline constexpr std::string_view kEligible = "eligible";

// Answer codes.
inline constexpr std::string_view kSuccess = "0";
inline constexpr std::string_view kMissingParameter = "MissingParameter";
inline constexpr std::string_view kInvalidAppKey = "InvalidAppKey";
inline constexpr std::string_view kInvalidSignature = "InvalidSignature";
inline constexpr std::string_view kExpiredRequest = "ExpiredRequest";
// How far a request's time stamp may lie from the server's clock.
inline constexpr long long kTimestampWindowMs = 5 * 60 * 1000;

// The app key and the signing secret, one line each, in owner-only files of
// the user data folder (made by the server on its first run).
inline constexpr std::string_view kAppKeyFileName = "partner-app-key";
inline constexpr std::string_view kSecretFileName = "partner-secret";

}  // namespace platform::partner_api
