/*
 * Parses text as JSON, walks it recursively and overwrites secret values in place before writing
 * it back. ForLog and InText share this walk and differ in what they return for non-JSON text and
 * for JSON without secrets.
 */
#include "framework/core/text/SecretMask.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/TextTools.h"

namespace Corvane {

bool SecretMask::IsSecretKey(std::string_view key) {
    return engine::EqualsIgnoreCase(key, kSignKey) || engine::EqualsIgnoreCase(key, kAdHeaderKey) ||
           engine::ToLower(key).find(kTokenPart) != std::string::npos;
}

bool SecretMask::Mask(nlohmann::json& value) {
    bool masked = false;
    if (value.is_array()) {
        // Mask runs before the || so that an earlier hit cannot short-circuit the masking of later
        // items.
        for (auto& item : value) masked = Mask(item) || masked;
        return masked;
    }
    if (!value.is_object()) return false;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (IsSecretKey(it.key())) {
            // The whole value goes, even an object or array, so nothing beneath it needs a visit.
            it.value() = std::string(kMasked);
            masked = true;
        } else {
            masked = Mask(it.value()) || masked;
        }
    }
    return masked;
}

std::string SecretMask::ForLog(std::string_view text) {
    if (text.empty()) return {};
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return fmt::format("<{} characters, not JSON>", text.size());
    Mask(value);
    return value.dump();
}

std::string SecretMask::InText(std::string text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    // Returning the original text here keeps its spacing, which dump() would lose.
    if (value.is_discarded() || !Mask(value)) return text;
    return value.dump();
}

}  // namespace Corvane
