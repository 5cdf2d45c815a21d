#pragma once
// Reading numbers from text and writing them in their default decimal form
// (shortest text that reads back the same value).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

class NumberText {
public:
    // Optional sign and digits, blanks around allowed; none on overflow.
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int16_t> ParseInt16(std::string_view text);
    // Decimal or exponent form, blanks around allowed.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    // The same, failing with FormatError naming the text.
    static std::int32_t ToInt32(std::string_view text);
    static std::int64_t ToInt64(std::string_view text);
    static double ToDouble(std::string_view text);
    static float ToFloat(std::string_view text);

    static std::string Format(double value);
    static std::string Format(float value);
};

}  // namespace Corvane
