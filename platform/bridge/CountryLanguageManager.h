#pragma once
// Chooses the language of the reward SDK's texts and keeps it as a country
// code; looks the texts up by key in the language table.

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

class CountryLanguageManager {
public:
    static CountryLanguageManager& Ins();

    // The row's text in the current code's column; empty when unknown.
    std::string GetTextByKey(const std::string& key) const;
    void ChangeLanguages(ECountryCode index);
    ECountryCode GetCountryCode() const { return countryCode_; }
    bool IsThai() const { return countryCode_ == ECountryCode::Thai; }

private:
    ECountryCode countryCode_ = ECountryCode::English;
};

}  // namespace Halvard
