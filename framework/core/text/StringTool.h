#pragma once
// Number and size texts, Chinese numerals, chat length and key lookups.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

class StringTool {
public:
    static bool IsBoolean(std::string_view text);
    // 2 for each character U+4E00..U+9FA5, 1 for any other character.
    static int CheckChatWordLength(std::string_view text);
    static std::string NumberToChinese(std::int32_t number);
    static std::string FormatCopper(double number);
    // FormatError when the text is not a 32-bit integer.
    static std::string FormatCopper(std::string_view text);
    static std::string ConvertBytes(std::int64_t bytes);
    static bool IsNumeric(std::string_view text);
    // The pieces between runs of white space (no empty pieces).
    static std::vector<std::string> SplitSpacing(std::string_view line);
    // The second piece of the first line that begins with `left`.
    static std::string LineByKeyPair(std::string_view left, const std::vector<std::string>& lines,
                                     char separator);
    // `val` up to and including the last `name`; empty when there is none.
    static std::string SubstringStart(std::string_view val, std::string_view name);
    // `val` after the last `name`; empty when there is none.
    static std::string SubstringEnd(std::string_view val, std::string_view name);
};

}  // namespace Corvane
