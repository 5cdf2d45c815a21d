#pragma once
// Signs the request header: a fresh time stamp and the MD5 of the escaped
// join of the two identity values, the time stamp and the signing secret.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/RewardApi.h"

namespace Torvik::Bramble::RvSDK {

class HeaderUtils {
public:
    // Header fields: the two identity fields, the time stamp and the signature.
    static constexpr const char* kFirstIdField = platform::reward_api::kHeaderDeviceId.data();
    static constexpr const char* kSecondIdField = platform::reward_api::kHeaderToken.data();
    static constexpr const char* kTimestampField = platform::reward_api::kHeaderTimestamp.data();
    static constexpr const char* kSignField = platform::reward_api::kHeaderSign.data();

    // Re-signs FrameConst's AdHeader in place with the current time; leaves
    // it unchanged (after a warning) when it is not a JSON object with both
    // identity fields.
    static void ChangeHeader();
    // The header text signed at `seconds` since 1970 UTC; none when the
    // header is not a JSON object with both identity fields.
    static std::optional<std::string> SignHeader(std::string_view header, std::int64_t seconds,
                                                 std::string_view secret);
    // The joined text that is signed.
    static std::string SignedText(std::string_view firstId, std::string_view secondId,
                                  std::string_view timestamp, std::string_view secret);
    // Lower-case hex MD5 of the escaped text's UTF-8 bytes (the shared
    // request signature); the bare prefix after an error line when the
    // digest is unavailable.
    static std::string ToMD5(std::string_view text);
    // The shared request signature's escaping (platform/web/RequestSignature.h).
    static std::string UrlEncode(std::string_view text);
};

}  // namespace Torvik::Bramble::RvSDK
