#include "framework/core/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/core/text/FormatError.h"

namespace Corvane {
namespace {

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T OrFail(std::optional<T> v, std::string_view text, const char* what) {
    if (!v) throw FormatError(fmt::format("'{}' is not {}", text, what));
    return *v;
}

template <class T>
std::string FormatReal(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

}  // namespace

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view t) {
    return ParseInteger<std::int64_t>(t);
}
std::optional<std::int32_t> NumberText::ParseInt32(std::string_view t) {
    return ParseInteger<std::int32_t>(t);
}
std::optional<std::int16_t> NumberText::ParseInt16(std::string_view t) {
    return ParseInteger<std::int16_t>(t);
}
std::optional<double> NumberText::ParseDouble(std::string_view t) {
    return ParseReal<double>(t);
}
std::optional<float> NumberText::ParseFloat(std::string_view t) {
    return ParseReal<float>(t);
}

std::int32_t NumberText::ToInt32(std::string_view t) {
    return OrFail(ParseInt32(t), t, "a 32-bit integer");
}
std::int64_t NumberText::ToInt64(std::string_view t) {
    return OrFail(ParseInt64(t), t, "a 64-bit integer");
}
double NumberText::ToDouble(std::string_view t) {
    return OrFail(ParseDouble(t), t, "a number");
}
float NumberText::ToFloat(std::string_view t) {
    return OrFail(ParseFloat(t), t, "a number");
}

std::string NumberText::Format(double value) {
    return FormatReal(value);
}
std::string NumberText::Format(float value) {
    return FormatReal(value);
}

}  // namespace Corvane
