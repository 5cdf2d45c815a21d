#pragma once
// Hides secrets in text bound for a log: in JSON, the value of every member
// named "sign" or "adHeader", or whose name holds "token" (in any case),
// becomes "***", at any depth.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Corvane {

class SecretMask {
public:
    static constexpr std::string_view kMasked = "***";
    static constexpr std::string_view kSignKey = "sign";
    static constexpr std::string_view kAdHeaderKey = "adHeader";
    static constexpr std::string_view kTokenPart = "token";

    static bool IsSecretKey(std::string_view key);
    // Masks the secrets in place; true when there was one.
    static bool Mask(nlohmann::json& value);
    // JSON with its secrets masked (written compactly); other text by its
    // length only; the empty text as it is.
    static std::string ForLog(std::string_view text);
    // The text with its secrets masked when it is JSON that holds one;
    // otherwise the text unchanged.
    static std::string InText(std::string text);
};

}  // namespace Corvane
