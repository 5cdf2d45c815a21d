#include "platform/web/RequestSignature.h"

#include <openssl/evp.h>

#include <cstdio>

#include "platform/web/RewardApi.h"

namespace platform::reward_api {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?'/!#%+$,{}|^[]\"\\`";
constexpr std::string_view kReplacementEscape = "%EF%BF%BD";
constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i`, moving `i` past it. A broken sequence gives U+FFFD
// and moves past its maximal subpart: the lead byte and the continuation
// bytes that still fit a well-formed sequence (at least one byte).
char32_t Next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int trail = 0;
    char32_t cp = 0;
    // The allowed range of the first continuation byte; later ones are 80..BF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        trail = 1, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        trail = 2, cp = b & 0x0F;
        if (b == 0xE0) lo = 0xA0;  // no overlong forms
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        trail = 3, cp = b & 0x07;
        if (b == 0xF0) lo = 0x90;  // no overlong forms
        if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return kReplacement;
    }
    for (; trail > 0; --trail, lo = 0x80, hi = 0xBF) {
        if (i == s.size()) return kReplacement;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < lo || c > hi) return kReplacement;
        cp = (cp << 6) | (c & 0x3F);
        ++i;
    }
    return cp;
}

void EscapeBytes(std::string& out, std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (unsigned char c : bytes) {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = Next(text, i);
        if (cp > 0xFFFF) {
            // Two UTF-16 units, each half of a pair.
            out += kReplacementEscape;
            out += kReplacementEscape;
        } else if (cp == kReplacement) {
            out += kReplacementEscape;
        } else if (cp < 32 || cp > 126 || kReserved.find(static_cast<char>(cp)) != std::string_view::npos) {
            EscapeBytes(out, text.substr(start, i - start));
        } else {
            out += static_cast<char>(cp);
        }
    }
    return out;
}

std::optional<std::string> ToMD5(std::string_view text) {
    const std::string escaped = UrlEncode(text);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(escaped.data(), escaped.size(), digest, &size, EVP_md5(), nullptr) != 1)
        return std::nullopt;
    std::string out(kSignPrefix);
    char buf[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, kSignByteFormat, digest[i]);
        out += buf;
    }
    return out;
}

std::optional<std::string> Signature(std::string_view deviceId, std::string_view token,
                                     std::string_view timestamp, std::string_view secret) {
    return ToMD5(SignedText(deviceId, token, timestamp, secret));
}

}  // namespace platform::reward_api
