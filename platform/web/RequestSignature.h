#pragma once
// The request header's signature, computed alike by the reward SDK and the
// reward server: the MD5 of the URL-escaped signed text (RewardApi.h).
// Free of the engine, so the server links it alone (target reward_protocol).

#include <optional>
#include <string>
#include <string_view>

namespace platform::reward_api {

// Escapes one UTF-16 unit at a time: the 25 reserved ASCII characters and
// every unit outside 32..126 become the %XX (upper case) of their UTF-8
// bytes, the space stays. A unit of a surrogate pair escapes as U+FFFD.
// Bytes that are not UTF-8 read as U+FFFD, one for each maximal subpart of a
// broken sequence, as a JSON writer replaces them, so a header signs the
// same before and after it is written out.
std::string UrlEncode(std::string_view text);

// The digest text of the escaped text: kSignPrefix, then each MD5 byte in
// kSignByteFormat. Nothing when the digest is unavailable.
std::optional<std::string> ToMD5(std::string_view text);

// ToMD5 of the signed text of the two identity values, the time stamp and
// the secret.
std::optional<std::string> Signature(std::string_view deviceId, std::string_view token,
                                     std::string_view timestamp, std::string_view secret);

}  // namespace platform::reward_api
