#pragma once
// Signs and checks the reward requests' header object: the MD5 of the
// URL-escaped signed text (see platform/web/RewardApi.h).

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reward_server {

class RequestSigner {
public:
    // Escapes the 25 reserved ASCII characters and everything outside 32..126
    // as %XX of its UTF-8 bytes, one UTF-16 unit at a time (a unit of a
    // surrogate pair, or a broken byte, as U+FFFD); the space stays.
    static std::string UrlEncode(std::string_view text);
    // The digest text of the escaped text.
    static std::string ToMD5(std::string_view text);
    static std::string Signature(std::string_view deviceId, std::string_view token,
                                 std::string_view timestamp, std::string_view secret);
    // A header object for an account, signed at `timestamp`.
    static nlohmann::json MakeHeader(const std::string& deviceId, const std::string& token,
                                     std::int64_t timestamp, std::string_view secret);
    // Whether the header's signature matches its fields; identity fields
    // that are not texts sign as empty texts.
    static bool Verify(const nlohmann::json& header, std::string_view secret);
};

}  // namespace reward_server
