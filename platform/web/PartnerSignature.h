#pragma once
// The partner request's signature, computed alike by the partner client and
// the server that checks it: HMAC-SHA256 over the sorted parameters
// (PartnerApi.h). Free of the engine, so the server links it alone (target
// reward_protocol).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::partner_api {

// Name and value pairs in their order.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// kSignPrefix, then each parameter sorted by name in character-code order
// (equal names keep their order) whose name and value are both non-empty,
// as the name followed by the value, without separators.
std::string SignedText(const Parameters& parameters);

// The HMAC-SHA256 of `text` keyed with `key` as 64 hexadecimal digits in
// kSignByteFormat; nothing when the digest is unavailable.
std::optional<std::string> HmacSha256Hex(std::string_view key, std::string_view text);

// HmacSha256Hex of SignedText, keyed with the secret.
std::optional<std::string> Sign(const Parameters& parameters, std::string_view secret);

// A fresh random (version 4) UUID in its hyphenated lower-case text;
// nothing when no random bytes are available.
std::optional<std::string> RandomUuid();

}  // namespace platform::partner_api
