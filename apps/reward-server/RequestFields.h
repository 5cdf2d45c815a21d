#pragma once
// Reading a request body's members, alike for every route: a member of the
// wrong type or over its length reads as missing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/web/RewardApi.h"

namespace reward_server::fields {

// A text member: required ones must be non-empty texts, optional ones may be
// absent or null (then `fallback`); none may be longer than `maxSize`.
std::optional<std::string> Text(const nlohmann::json& body, std::string_view key, bool required,
                                std::string_view fallback = {},
                                std::size_t maxSize = platform::reward_api::kMaxFieldSize);
// An optional text member, empty when it is missing, not a text or too long.
std::string TextOrEmpty(const nlohmann::json& body, std::string_view key);
// A time stamp as the clients write it: decimal seconds, digits only.
std::optional<std::int64_t> Seconds(std::string_view text);
// The body's game code; empty when it is missing or not a text.
std::string GameCode(const nlohmann::json& body);

}  // namespace reward_server::fields
