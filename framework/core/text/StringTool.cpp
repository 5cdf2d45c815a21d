/*
 * Stateless text helpers for display and lookup. Numbers become Chinese numerals, shortened
 * amounts or byte sizes, while the other methods classify, measure or cut strings. The numeral
 * path recurses over decimal digits, and the lookups return an empty string when nothing is found.
 */
#include "framework/core/text/StringTool.h"

#include <cmath>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/core/TextTools.h"
#include "framework/core/text/NumberText.h"
#include "framework/core/text/RegexPattern.h"

namespace Corvane {
namespace {

// Folds only ASCII letters. The size check comes first because the loop indexes b by the length of
// a.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Takes the leading digit, adds the unit for the text's length, then recurses on the remainder.
// For "325", length 3 gives 三百, "25" gives 二十 and "5" ends the recursion with 五, so the result is
// 三百二十五.
std::string ChineseOf(const std::string& s) {
    static const char* const digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const units[] = {"", "", "十", "百", "千", "万", "十", "百"};
    const char first = s.empty() ? '0' : s[0];
    const std::string numeral = (first >= '1' && first <= '9') ? digits[first - '0'] : digits[0];
    if (s.size() <= 1) return numeral;
    const std::string unit = s.size() < 8 ? units[s.size()] : "";
    const auto rest = NumberText::ParseInt64(s.substr(1)).value_or(0);
    // Passing the remainder through an integer drops its leading zeros, so its length again
    // matches the place of its first digit.
    return numeral + unit + ChineseOf(std::to_string(rest));
}

}  // namespace

bool StringTool::IsBoolean(std::string_view text) {
    return EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false");
}

int StringTool::CheckChatWordLength(std::string_view text) {
    int length = 0;
    auto it = text.begin();
    while (it != text.end()) {
        try {
            const auto cp = utf8::next(it, text.end());
            // "a中" therefore counts 1 + 2 = 3.
            length += (cp >= 0x4E00 && cp <= 0x9FA5) ? 2 : 1;
        } catch (const utf8::exception&) {
            ++it;  // a stray byte counts as one character
            ++length;
        }
    }
    return length;
}

std::string StringTool::NumberToChinese(std::int32_t number) {
    return ChineseOf(std::to_string(number));
}

std::string StringTool::FormatCopper(double number) {
    // The negated comparison also sends NaN down the plain path, which a simple number < 10000.0
    // would not.
    if (!(number >= 10000.0) || std::isinf(number)) return NumberText::Format(number);
    // Truncates first because {:.0f} rounds: 25999 gives 2.5999, shown as 2万 and not 3万.
    const double wan = std::trunc(number / 10000.0);
    return fmt::format("{:.0f}万", wan);
}

std::string StringTool::FormatCopper(std::string_view text) {
    return FormatCopper(double(NumberText::ToInt32(text)));
}

std::string StringTool::ConvertBytes(std::int64_t bytes) {
    // Each limit is a power of 1024, so 1536 falls in the next branch and gives "1.50 KB".
    // Negative counts stay in this branch.
    if (bytes < 1024) return fmt::format("{:.2f} B", static_cast<double>(bytes));
    if (bytes < 1048576) return fmt::format("{:.2f} KB", static_cast<double>(bytes) / 1024.0);
    if (bytes < 1073741824) return fmt::format("{:.2f} MB", static_cast<float>(bytes / 1024.0 / 1024.0));
    return fmt::format("{:.2f} GB", static_cast<float>(bytes / 1024.0 / 1024.0 / 1024.0));
}

bool StringTool::IsNumeric(std::string_view text) {
    static const RegexPattern pattern(R"(^[+-]?\d*[.]?\d*$)");
    return pattern.IsMatch(text);
}

std::vector<std::string> StringTool::SplitSpacing(std::string_view line) {
    return engine::SplitAny(line, " \t\r\n\f\v", engine::SplitEmpty::Skip);
}

std::string StringTool::LineByKeyPair(std::string_view left, const std::vector<std::string>& lines,
                                      char separator) {
    for (const std::string& line : lines) {
        if (line.rfind(left, 0) != 0) continue;
        const auto a = line.find(separator);
        // The first line with the prefix decides the result; without a separator the search ends
        // here and later lines are not tried.
        if (a == std::string::npos) return {};
        const auto b = line.find(separator, a + 1);
        // With '=' as separator, "hp=10=x" gives "10", and "hp=10" gives everything after the only
        // separator.
        return line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    }
    return {};
}

std::string StringTool::SubstringStart(std::string_view val, std::string_view name) {
    const auto pos = val.rfind(name);
    // rfind finds an empty name at the end of the text, so without this check the whole text would
    // be returned. For "a/b/c" and "/", the result is "a/b/".
    if (pos == std::string_view::npos || name.empty()) return {};
    return std::string(val.substr(0, pos + name.size()));
}

std::string StringTool::SubstringEnd(std::string_view val, std::string_view name) {
    const auto pos = val.rfind(name);
    if (pos == std::string_view::npos || name.empty()) return {};
    return std::string(val.substr(pos + name.size()));
}

}  // namespace Corvane
