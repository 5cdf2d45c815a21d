#pragma once
// Text (UTF-8 std::string) to bytes and back in the framework's encodings.
// Invalid input becomes U+FFFD (or "?" for ASCII), never an error.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

using Bytes = std::vector<std::uint8_t>;

enum class TextEncoding { UTF8, Unicode, UTF32, ASCII };

class EncodingTool {
public:
    static Bytes UTF8(std::string_view text);
    static Bytes Unicode(std::string_view text);  // UTF-16 little-endian, no mark
    static Bytes UTF32(std::string_view text);    // little-endian, no mark
    static Bytes ASCII(std::string_view text);    // non-ASCII characters become '?'
    static std::string UTF8String(std::span<const std::uint8_t> bytes);
    static std::string UnicodeString(std::span<const std::uint8_t> bytes);
    static std::string UTF32String(std::span<const std::uint8_t> bytes);
    static std::string ASCIIString(std::span<const std::uint8_t> bytes);

    static Bytes Encode(TextEncoding encoding, std::string_view text);
    // Drops a leading byte-order mark of that encoding.
    static std::string Decode(TextEncoding encoding, std::span<const std::uint8_t> bytes);
    // The byte-order mark of an encoding (empty for ASCII).
    static Bytes Preamble(TextEncoding encoding);
};

}  // namespace Corvane
