/*
 * Each reader tests a member's type before taking its value, so a wrong type gives nothing or an
 * empty text rather than a JSON exception.
 */
#include "apps/reward-server/RequestFields.h"

namespace reward_server::fields {
namespace api = platform::reward_api;
using nlohmann::json;

std::optional<std::string> Text(const json& body, std::string_view key, bool required,
                                std::string_view fallback, std::size_t maxSize) {
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) {
        if (required) return std::nullopt;
        return std::string(fallback);
    }
    if (!it->is_string()) return std::nullopt;
    std::string v = it->get<std::string>();
    // An optional member that is present but empty stays empty; the fallback is for absent and
    // null ones.
    if ((required && v.empty()) || v.size() > maxSize) return std::nullopt;
    return v;
}

std::string TextOrEmpty(const json& body, std::string_view key) {
    return Text(body, key, false).value_or(std::string());
}

std::optional<std::int64_t> Seconds(std::string_view text) {
    // Twelve digits stay below 10^12, so the sum below cannot overflow 64 bits.
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string GameCode(const json& body) {
    const auto it = body.find(api::kGameCode);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace reward_server::fields
