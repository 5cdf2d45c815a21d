/*
 * Converts between UTF-8 strings and byte arrays in four encodings, putting a substitute where
 * something cannot be represented. Unicode, UTF32 and ASCII encode from the cleaned code points of
 * CodePoints, and the UTF-16 and UTF-32 decoders rebuild code points and write them through
 * Append. Encode and Decode choose the method by encoding. Encode writes no byte order mark, so a
 * caller wanting one puts Preamble in front; Decode removes a matching one.
 */
#include "framework/core/text/EncodingTool.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace Corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code points of UTF-8 text, invalid sequences replaced.
std::u32string CodePoints(std::string_view text) {
    std::string valid;
    // Cleaning comes first because the conversion to UTF-32 below throws on invalid UTF-8.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacement);
    std::u32string out;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

void Append(std::string& out, char32_t cp) {
    // Surrogates and values above U+10FFFF have no UTF-8 form and would make utf8::append throw,
    // so they are replaced first.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    utf8::append(static_cast<std::uint32_t>(cp), std::back_inserter(out));
}

}  // namespace

Bytes EncodingTool::UTF8(std::string_view text) {
    Bytes out;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out), kReplacement);
    return out;
}

Bytes EncodingTool::Unicode(std::string_view text) {
    Bytes out;
    for (char32_t cp : CodePoints(text)) {
        // Writes the low byte first, which is the order the FF FE mark in Preamble announces.
        auto unit = [&](std::uint16_t u) {
            out.push_back(static_cast<std::uint8_t>(u & 0xFF));
            out.push_back(static_cast<std::uint8_t>(u >> 8));
        };
        if (cp >= 0x10000) {
            // Code points beyond 16 bits become two surrogates holding ten bits each. U+1F600
            // leaves v = 0xF600, which gives D83D and DE00, stored as 3D D8 00 DE.
            const char32_t v = cp - 0x10000;
            unit(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            unit(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            unit(static_cast<std::uint16_t>(cp));
        }
    }
    return out;
}

Bytes EncodingTool::UTF32(std::string_view text) {
    Bytes out;
    // Lowest byte first: U+20AC becomes AC 20 00 00.
    for (char32_t cp : CodePoints(text))
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((cp >> (8 * i)) & 0xFF));
    return out;
}

Bytes EncodingTool::ASCII(std::string_view text) {
    Bytes out;
    // Gives one '?' for a whole code point, so a two-byte "é" turns into a single '?'.
    for (char32_t cp : CodePoints(text)) out.push_back(cp < 0x80 ? static_cast<std::uint8_t>(cp) : '?');
    return out;
}

std::string EncodingTool::UTF8String(std::span<const std::uint8_t> bytes) {
    std::string out;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(out), kReplacement);
    return out;
}

std::string EncodingTool::UnicodeString(std::span<const std::uint8_t> bytes) {
    std::string out;
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        // The test of i + 1 against units has to precede the reads of the next unit, or a high
        // surrogate at the end would read past the bytes.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            // Reverses the split made in Unicode: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i then keeps the low half from being read again as a lone
            // surrogate.
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            Append(out, u);  // a lone surrogate becomes U+FFFD
        }
    }
    if (bytes.size() % 2) Append(out, kReplacement);
    return out;
}

std::string EncodingTool::UTF32String(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Writing the bound as i + 4 avoids subtracting from an unsigned size, which would wrap for
    // inputs under four bytes. The top byte is widened to unsigned before its shift, so values
    // from 0x80 up stay out of a sign bit.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
        Append(out, static_cast<char32_t>(bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) |
                                          (static_cast<std::uint32_t>(bytes[i + 3]) << 24)));
    // One to three leftover bytes give a single U+FFFD together.
    if (bytes.size() % 4) Append(out, kReplacement);
    return out;
}

std::string EncodingTool::ASCIIString(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::uint8_t b : bytes) out += b < 0x80 ? static_cast<char>(b) : '?';
    return out;
}

Bytes EncodingTool::Encode(TextEncoding encoding, std::string_view text) {
    switch (encoding) {
        case TextEncoding::UTF8:
            return UTF8(text);
        case TextEncoding::Unicode:
            return Unicode(text);
        case TextEncoding::UTF32:
            return UTF32(text);
        case TextEncoding::ASCII:
            return ASCII(text);
    }
    // Reached only by a value outside the four enumerators, which is treated as UTF-8.
    return UTF8(text);
}

Bytes EncodingTool::Preamble(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::UTF8:
            return {0xEF, 0xBB, 0xBF};
        case TextEncoding::Unicode:
            return {0xFF, 0xFE};
        // Begins with the same two bytes as the UTF-16 mark, so a leading FF FE alone does not
        // tell the two encodings apart.
        case TextEncoding::UTF32:
            return {0xFF, 0xFE, 0x00, 0x00};
        case TextEncoding::ASCII:
            return {};
    }
    return {};
}

std::string EncodingTool::Decode(TextEncoding encoding, std::span<const std::uint8_t> bytes) {
    const Bytes bom = Preamble(encoding);
    // The size test must come before std::equal, which reads as many input bytes as the mark has.
    // Only one mark is removed, and input without it is decoded from its first byte.
    if (!bom.empty() && bytes.size() >= bom.size() && std::equal(bom.begin(), bom.end(), bytes.begin()))
        bytes = bytes.subspan(bom.size());
    switch (encoding) {
        case TextEncoding::UTF8:
            return UTF8String(bytes);
        case TextEncoding::Unicode:
            return UnicodeString(bytes);
        case TextEncoding::UTF32:
            return UTF32String(bytes);
        case TextEncoding::ASCII:
            return ASCIIString(bytes);
    }
    return UTF8String(bytes);
}

}  // namespace Corvane
