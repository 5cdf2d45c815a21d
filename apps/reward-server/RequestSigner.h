#pragma once
// Signs and checks the reward requests' header object with the signature the
// clients compute (platform/web/RequestSignature.h).

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reward_server {

class RequestSigner {
public:
    // A header object for an account, signed at `timestamp`.
    static nlohmann::json MakeHeader(const std::string& deviceId, const std::string& token,
                                     std::int64_t timestamp, std::string_view secret);
    // Whether the header's signature matches its fields; identity fields
    // that are not texts sign as empty texts.
    static bool Verify(const nlohmann::json& header, std::string_view secret);
};

}  // namespace reward_server
