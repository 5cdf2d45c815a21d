#pragma once
// Chooses the language of the reward SDK's texts and keeps it as a country
// code; looks the texts up by key in the language table and holds the fonts
// of those texts (the default one and the one for Thai).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/SystemLanguage.h"
#include "engine/ui/Font.h"
#include "platform/bridge/ECountryCode.h"
#include "platform/bridge/KpCountry.h"
#include "platform/bridge/KpLanguages.h"

namespace Halvard {

class CountryLanguageManager {
public:
    // Stored preference: the chosen code, as its number.
    static constexpr const char* kCountryCodeKey = "CountryLanguageManager.countryCode";
    // Resources.
    static constexpr const char* kLanguageTablePath = "localization/KpLanguages";
    static constexpr const char* kCountryTablePath = "localization/KpCountry";
    static constexpr const char* kThaiFontPath = "fonts/thai";
    // The default font: the engine's font of this name.
    static constexpr const char* kDefaultFontName = "Arial.ttf";
    // The name of the code before any choice, and the languages text of a
    // code that no country row names.
    static constexpr const char* kInitialCountryCodeName = "English";
    static constexpr const char* kDefaultLanguages = "en";
    // The device answer's parts that pick Malay and Filipino.
    static constexpr const char* kMalayLanguageCode = "ms";
    static constexpr const char* kFilipinoCountryCode = "PH";

    // The instance, created on first use: the stored code, else the device's
    // language; then the tables.
    static CountryLanguageManager& Ins();
    // Drops the instance (the next Ins starts afresh from the stored
    // preferences); the engine's reset calls it.
    static void ResetForTests();

    // Loads both tables once; without the language table every text is empty.
    void LoadTables();

    // The row's text in the current code's column; empty when the key or the
    // language table is missing.
    std::string GetTextByKey(const std::string& key) const;
    // Sets and stores the code.
    void ChangeLanguages(ECountryCode index);
    // Picks the code of the device's language; for a language without a code
    // of its own the bridge is asked for the device's locale, which sets the
    // code when it answers (OnLanguagesAndCountry). Stores it when isSave.
    void ChangeLanguages(engine::SystemLanguage language, bool isSave);
    // The bridge's answer, "language-...-country": Malay by the language,
    // else Filipino by the country, else English. Neither stored nor named.
    void OnLanguagesAndCountry(const std::string& text);

    ECountryCode GetCountryCode() const { return countryCode; }
    bool IsThai() const { return countryCode == ECountryCode::Thai; }
    const std::string& CountryCodeName() const { return countryCodeName; }
    // The languages text of the country row of the current code's name.
    std::string GetCountryLanguages() const;

    const std::shared_ptr<engine::Font>& ThaiFont() const { return thaiFont; }
    const std::shared_ptr<engine::Font>& DefaultFont() const { return defaultFont; }
    // Keeps `font` only while no default font is held.
    void SetDefaultFont(std::shared_ptr<engine::Font> font);

    // Null until loaded (or when missing).
    const KpLanguages* LanguageTable() const { return languageTable ? &*languageTable : nullptr; }
    const KpCountry* CountryTable() const { return countryTable ? &*countryTable : nullptr; }

private:
    CountryLanguageManager();
    void Store() const;

    bool isLoaded = false;
    std::string countryCodeName = kInitialCountryCodeName;
    std::string defaultLanguages = kDefaultLanguages;
    ECountryCode countryCode = ECountryCode::English;
    std::shared_ptr<engine::Font> thaiFont;
    std::shared_ptr<engine::Font> defaultFont;
    std::optional<KpLanguages> languageTable;
    std::optional<KpCountry> countryTable;
    // Rows of the language table by key.
    std::unordered_map<std::string, const KpLanguagesData*> textByKey;
};

}  // namespace Halvard
