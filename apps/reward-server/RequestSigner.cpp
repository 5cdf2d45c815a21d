/*
 * Makes and checks the signature of a request header through one shared helper, so both directions
 * hash the same inputs: device id, token, time stamp and secret. MakeHeader writes the first three
 * beside the signature; Verify reads them back, computes the signature anew and compares. Verify
 * judges the match alone, not the age of the time stamp.
 */
#include "apps/reward-server/RequestSigner.h"

#include <optional>

#include "engine/core/Log.h"
#include "platform/web/RequestSignature.h"
#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
namespace {

std::optional<std::string> Signature(std::string_view deviceId, std::string_view token,
                                     std::string_view timestamp, std::string_view secret) {
    auto sign = api::Signature(deviceId, token, timestamp, secret);
    if (!sign) engine::Log::Error("reward server: the MD5 digest is unavailable");
    return sign;
}

}  // namespace

nlohmann::json RequestSigner::MakeHeader(const std::string& deviceId, const std::string& token,
                                         std::int64_t timestamp, std::string_view secret) {
    // Written as a text in the header too: Verify reads a JSON number as an empty text, and the
    // signature would not match.
    const std::string stamp = std::to_string(timestamp);
    nlohmann::json header = nlohmann::json::object();
    header[api::kHeaderDeviceId] = deviceId;
    header[api::kHeaderToken] = token;
    header[api::kHeaderTimestamp] = stamp;
    // Without a digest the header carries an empty signature, which Verify refuses.
    header[api::kHeaderSign] = Signature(deviceId, token, stamp, secret).value_or("");
    return header;
}

bool RequestSigner::Verify(const nlohmann::json& header, std::string_view secret) {
    if (!header.is_object()) return false;
    auto text = [&](std::string_view key) -> std::string {
        const auto it = header.find(key);
        return it != header.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto sign = header.find(api::kHeaderSign);
    if (sign == header.end() || !sign->is_string()) return false;
    const auto expected =
        Signature(text(api::kHeaderDeviceId), text(api::kHeaderToken), text(api::kHeaderTimestamp), secret);
    if (!expected) return false;
    // Equal lengths always (a digest); compare without an early exit.
    const std::string& given = sign->get_ref<const std::string&>();
    if (given.size() != expected->size()) return false;
    // Gathers the differing bits of every byte, so a mismatch anywhere leaves it nonzero.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        diff |= static_cast<unsigned char>(given[i] ^ (*expected)[i]);
    return diff == 0;
}

}  // namespace reward_server
