#pragma once
// The reward server's wire protocol, shared by the server and its clients:
// service paths, endpoint paths, JSON member names, the reply envelope, the
// server's codes and the texts that make up a request header's signature.
// Header-only and free of dependencies.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::reward_api {

// Service paths appended to the server's base address.
inline constexpr std::string_view kGameService = "/game";
inline constexpr std::string_view kAccountService = "/account";
inline constexpr std::string_view kCoinService = "/coin";
inline constexpr std::string_view kPayService = "/pay";
inline constexpr std::string_view kCommonService = "/common";

// The part of `endpoint` after the path of its service: a client's address
// is its service's host followed by this part.
consteval std::string_view InService(std::string_view endpoint, std::string_view service) {
    if (!endpoint.starts_with(service)) throw "not an endpoint of that service";
    return endpoint.substr(service.size());
}

// Endpoints, each under its service path. Every request is a POST with a JSON
// object body (`null` reads as an empty one).
inline constexpr std::string_view kLoginPath = "/account/login";                 // no header needed
inline constexpr std::string_view kCoinConfigListPath = "/coin/config";          // body: {}
inline constexpr std::string_view kUserCoinInfoPath = "/coin/info";              // body: {sysCode}
inline constexpr std::string_view kGenerateCoinSysCodePath = "/coin/generate";   // body: {sysCode}
inline constexpr std::string_view kUserCoinInfoSysCodePath = "/coin/info/code";  // body: {sysCode, coinCode}
inline constexpr std::string_view kAddUserScorePath =
    "/coin/add";  // body: {sysCode, coinCode, backup, amount}
inline constexpr std::string_view kSubUserScorePath = "/coin/sub";  // body: as add
// A GET while the server serves; answers the envelope with code 0.
inline constexpr std::string_view kHealthPath = "/health";
// The remote configuration, under the game service: clients post kConfigBody
// to their game service's address followed by kConfigPath.
inline constexpr std::string_view kConfigPath = "/config";
inline constexpr std::string_view kConfigBody = "{}";

// The reply envelope: every reply is one JSON object with these members.
inline constexpr std::string_view kCode = "code";
inline constexpr std::string_view kMessage = "message";  // optional
inline constexpr std::string_view kData = "data";

// The member of a feature request's body that names its scene by the value
// name of its game code.
inline constexpr std::string_view kGameCode = "gameCode";

// The server's codes.
enum Code : int {
    kOk = 0,
    kMalformedBody = 1001,   // not a JSON object, or a member missing or of the wrong type
    kMissingHeader = 1002,   // no ad header, or one that is not a JSON object with its fields
    kBadSignature = 1003,    // the header's signature does not match
    kUnknownAccount = 1004,  // the header names no account
    kInsufficient = 1005,    // the balance would go below zero
    kAlreadyClaimed = 1006,  // the award was granted before
    kUnknownCoinSystem = 1007,
    kInvalidAmount = 1008,  // not a finite number above zero
    kUnknownPath = 1009,
    kExpired = 1011,       // the token or the header's time stamp is expired or ill-formed: log in again
    kOverLimit = 1012,     // the grant is over a per-call or daily limit of the server's rules
    kBadDeviceKey = 1013,  // a login without the key its device registered
    kBadAdReport = 1014,   // a watch report that is unsigned, wrongly signed, stale or seen before
    kServerError = 1500,   // storage failure; nothing was changed
};

// Request members.
inline constexpr std::string_view kDeviceId = "deviceId";
inline constexpr std::string_view kCountryCode = "countryCode";
inline constexpr std::string_view kChannel = "channel";
inline constexpr std::string_view kSysCode = "sysCode";
inline constexpr std::string_view kCoinCode = "coinCode";
inline constexpr std::string_view kBackup = "backup";
inline constexpr std::string_view kAmount = "amount";
// A random key the device registers at its first login and presents at
// every later one (kMinDeviceKeySize to kMaxFieldSize characters).
inline constexpr std::string_view kDeviceKey = "deviceKey";
inline constexpr std::size_t kMinDeviceKeySize = 32;
// The longest device id, key or other text member the server accepts.
inline constexpr std::size_t kMaxDeviceIdSize = 128;
inline constexpr std::size_t kMaxFieldSize = 256;

// Data members of the replies.
inline constexpr std::string_view kLoginInfo = "loginInfo";            // login: the LoginInfo record
inline constexpr std::string_view kAdHeader = "adHeader";              // login: the signed header object
inline constexpr std::string_view kCoinConfigList = "coinConfigList";  // config: SceneAdSdkCoinConfig[]
inline constexpr std::string_view kUserCoin = "userCoin";              // info: SceneAdSdkCoinModel
inline constexpr std::string_view kCoinConfig = "coinConfig";          // generate: SceneAdSdkCoinConfig
inline constexpr std::string_view kConfig = "config";  // configuration: the ConfigModel record
// add and sub answer a SceneAdSdkCreditsModel as the data itself; a claim
// answers {award: KpAward, userCoin: KpUserCoin}; info by code answers
// {sysCode, coinCode, coin, totalAdd, times}.
inline constexpr std::string_view kTimes = "times";

// The coin systems every account holds.
inline constexpr std::string_view kCoinSystem = "coin";
inline constexpr std::string_view kCashSystem = "cash";

// HTTP headers: the ad header carries the signed header object as JSON text.
inline constexpr std::string_view kAdHeaderName = "X-Ad-Header";
inline constexpr std::string_view kClientHeaderName = "X-Reward-Client";
inline constexpr std::string_view kClientHeaderValue = "slicegame";

// Fields of the header object: two identity fields, a time stamp (decimal
// seconds since 1970 UTC) and the signature.
inline constexpr std::string_view kHeaderDeviceId = "deviceId";
inline constexpr std::string_view kHeaderToken = "token";
inline constexpr std::string_view kHeaderTimestamp = "timestamp";
inline constexpr std::string_view kHeaderSign = "sign";

// The signed text: these four texts joined with the two identity values,
// the time stamp and the signing secret; the signature is the MD5 of its
// URL-escaped form, each byte as two lower-case hex digits after kSignPrefix.
inline constexpr std::string_view kSignText1 = "deviceId=";
inline constexpr std::string_view kSignText2 = "&token=";
inline constexpr std::string_view kSignText3 = "&timestamp=";
inline constexpr std::string_view kSignText4 = "&key=";
inline constexpr std::string_view kSignPrefix = "";
inline constexpr const char* kSignByteFormat = "%02x";

inline std::string SignedText(std::string_view deviceId, std::string_view token, std::string_view timestamp,
                              std::string_view secret) {
    std::string out;
    for (std::string_view part :
         {kSignText1, deviceId, kSignText2, token, kSignText3, timestamp, kSignText4, secret})
        out += part;
    return out;
}

// The signing secret's file in the user data folder (owner-only).
inline constexpr std::string_view kSecretFileName = "reward-secret";

}  // namespace platform::reward_api
