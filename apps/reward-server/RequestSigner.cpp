#include "apps/reward-server/RequestSigner.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>

#include "platform/web/RewardApi.h"

namespace reward_server {
namespace api = platform::reward_api;
namespace {

constexpr std::string_view kReserved = "@&;:<>=?'/!#%+$,{}|^[]\"\\`";
constexpr std::string_view kReplacement = "%EF%BF%BD";

void EscapeBytes(std::string& out, std::string_view bytes) {
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        out += buf;
    }
}

// Length of the UTF-8 sequence starting at `i`, 0 when it is broken.
std::size_t SequenceLength(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
    return n;
}

}  // namespace

std::string RequestSigner::UrlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 32 || b > 126 || kReserved.find(static_cast<char>(b)) != std::string_view::npos)
                EscapeBytes(out, text.substr(i, 1));
            else
                out += static_cast<char>(b);
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t n = SequenceLength(text, i, cp);
        if (n == 0) {
            out += kReplacement;
            ++i;
        } else if (n == 4) {
            // Two UTF-16 units, each half of a pair.
            out += kReplacement;
            out += kReplacement;
            i += n;
        } else {
            EscapeBytes(out, text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string RequestSigner::ToMD5(std::string_view text) {
    const std::string escaped = UrlEncode(text);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(escaped.data(), escaped.size(), digest.data(), &size, EVP_md5(), nullptr);
    std::string out(api::kSignPrefix);
    char buf[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, api::kSignByteFormat, digest[i]);
        out += buf;
    }
    return out;
}

std::string RequestSigner::Signature(std::string_view deviceId, std::string_view token,
                                     std::string_view timestamp, std::string_view secret) {
    return ToMD5(api::SignedText(deviceId, token, timestamp, secret));
}

nlohmann::json RequestSigner::MakeHeader(const std::string& deviceId, const std::string& token,
                                         std::int64_t timestamp, std::string_view secret) {
    const std::string stamp = std::to_string(timestamp);
    nlohmann::json header = nlohmann::json::object();
    header[api::kHeaderDeviceId] = deviceId;
    header[api::kHeaderToken] = token;
    header[api::kHeaderTimestamp] = stamp;
    header[api::kHeaderSign] = Signature(deviceId, token, stamp, secret);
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
    const std::string expected =
        Signature(text(api::kHeaderDeviceId), text(api::kHeaderToken), text(api::kHeaderTimestamp), secret);
    // Equal lengths always (a digest); compare without an early exit.
    const std::string& given = sign->get_ref<const std::string&>();
    if (given.size() != expected.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return diff == 0;
}

}  // namespace reward_server
