#pragma once
// Pattern checks of user input. Every check is true when its pattern
// matches anywhere in the text.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Corvane {

class RegexTool {
public:
    enum class ERegexVerify : std::int32_t {
        IP = 0,
        QQ = 1,
        ChinaPostalCode = 2,
        InternetURL = 3,
        Iphone = 4,
        Email = 5,
        ChinaIdentity = 6,
        Number = 7,
        Letter24 = 8,
    };

    // The stored pattern of each kind.
    static const std::map<ERegexVerify, std::string>& dic();

    // std::out_of_range for a kind outside the table.
    static bool IsVerify(ERegexVerify kind, std::string_view text);
    static bool IsChar(std::string_view text);
    static bool IsNumeric(std::string_view text);
    static bool IsNumericInteger(std::string_view text);
    static bool IsNumericDecimal(std::string_view text);
    static bool IsNumericFloat(std::string_view text);
    static bool IsNumericDouble(std::string_view text);
    static bool IsNumberCount(std::string_view text, int count);
    static bool IsChineseChar(std::string_view text);
    static bool IsEnglishNumber(std::string_view text);

    // Whether `pattern` matches anywhere in `text`. Compiled patterns are
    // kept, the most recently used kPatternCacheCapacity of them.
    static bool IsMatch(std::string_view text, const std::string& pattern);
    static constexpr std::size_t kPatternCacheCapacity = 64;
    static std::size_t PatternCacheSize();
};

}  // namespace Corvane
