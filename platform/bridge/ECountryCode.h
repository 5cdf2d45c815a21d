#pragma once
// The reward SDK's language choice, named by country. A value's name is
// also its text in the country table.

#include <cstdint>
#include <string>

namespace Halvard {

enum class ECountryCode : std::int32_t {
    English = 0,
    Russian = 1,
    Filipino = 2,
    Korean = 3,
    Malay = 4,
    Portuguese = 5,
    Japanese = 6,
    Thai = 7,
    Spanish = 8,
    SpanishB = 9,
    SpanishC = 10,
    Indonesian = 11,
    Vietnamese = 12,
    Chinese = 13,
    EnglishB = 14,
};

inline constexpr int kCountryCodeCount = 15;

// The value's name; a value outside the enumeration gives its number.
std::string CountryCodeName(ECountryCode code);

}  // namespace Halvard
