#include "platform/web/PartnerSignature.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>

#include "platform/web/PartnerApi.h"

namespace platform::partner_api {

std::string SignedText(const Parameters& parameters) {
    Parameters sorted = parameters;
    // std::string compares characters as unsigned codes.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text(kSignPrefix);
    for (const auto& [name, value] : sorted) {
        if (name.empty() || value.empty()) continue;
        text += name;
        text += value;
    }
    return text;
}

std::optional<std::string> HmacSha256Hex(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length))
        return std::nullopt;
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, kSignByteFormat, digest[i]);
        hex += byte;
    }
    return hex;
}

std::optional<std::string> Sign(const Parameters& parameters, std::string_view secret) {
    return HmacSha256Hex(secret, SignedText(parameters));
}

std::optional<std::string> RandomUuid() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) return std::nullopt;
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[b[i] >> 4];
        text += kHex[b[i] & 15];
    }
    return text;
}

}  // namespace platform::partner_api
