/*
 * Picks the country code that texts are shown in and looks those texts up by key. A valid code in
 * the player preferences wins; otherwise the system language decides, and where that has no
 * mapping the platform bridge is asked for the device locale. The font and table loading happens
 * when the single instance is built, on the first call of Ins.
 */
#include "platform/bridge/CountryLanguageManager.h"

#include <memory>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/PlatformUtil.h"

namespace Halvard {
namespace {

std::unique_ptr<CountryLanguageManager> instance;

std::optional<ECountryCode> CodeOfLanguage(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional:
            return ECountryCode::Chinese;
        case L::Indonesian:
            return ECountryCode::Indonesian;
        case L::Japanese:
            return ECountryCode::Japanese;
        case L::Korean:
            return ECountryCode::Korean;
        case L::Portuguese:
            return ECountryCode::Portuguese;
        case L::Russian:
            return ECountryCode::Russian;
        case L::Spanish:
            return ECountryCode::Spanish;
        case L::Thai:
            return ECountryCode::Thai;
        case L::Vietnamese:
            return ECountryCode::Vietnamese;
        // No value sends the caller to the device locale, where Malay, Filipino and English are
        // told apart.
        default:
            return std::nullopt;
    }
}

}  // namespace

CountryLanguageManager& CountryLanguageManager::Ins() {
    if (!instance) instance.reset(new CountryLanguageManager());
    return *instance;
}

void CountryLanguageManager::ResetForTests() {
    // References obtained from Ins() dangle after this; the next Ins() builds a new manager and
    // reads the preferences and tables again.
    instance.reset();
}

CountryLanguageManager::CountryLanguageManager() {
    thaiFont = engine::Resources::Load<engine::Font>(kThaiFontPath);  // logs when missing
    defaultFont = engine::Font::GetBuiltinResource(kDefaultFontName);
    const int stored = engine::PlayerPrefs::GetInt(kCountryCodeKey, -1);
    // Checked before the cast so that only codes in range become an ECountryCode; the default of
    // -1 takes a missing key to the other branch.
    if (stored >= 0 && stored < kCountryCodeCount) {
        countryCode = static_cast<ECountryCode>(stored);
        countryCodeName = Halvard::CountryCodeName(countryCode);
    } else {
        // Separates a bad stored value, which is logged, from a key that was never written, which
        // is normal.
        if (engine::PlayerPrefs::HasKey(kCountryCodeKey))
            engine::Log::Errorf(
                "CountryLanguageManager: stored code {} is not a country code; using the device's", stored);
        // Not saved, so a code taken from the device does not become a stored choice that later
        // starts would prefer.
        ChangeLanguages(engine::GetSystemLanguage(), false);
    }
    LoadTables();
}

void CountryLanguageManager::LoadTables() {
    if (isLoaded) return;
    countryTable = KpCountry::Load(kCountryTablePath, "KpCountry");
    languageTable = KpLanguages::Load(kLanguageTablePath, "KpLanguages");
    // Only the language table is required. Without it isLoaded stays false, lookups return empty
    // text, and another call tries both loads again.
    if (!languageTable) return;
    isLoaded = true;
    textByKey.clear();
    // The map points into dataArray, so the table must stay alive and its rows must not move while
    // the map is in use.
    for (const auto& row : languageTable->dataArray) textByKey.emplace(row.key, &row);
}

std::string CountryLanguageManager::GetTextByKey(const std::string& key) const {
    if (!isLoaded) return {};
    const auto it = textByKey.find(key);
    // The code is applied at lookup time, so changing the language needs no reload. An unknown key
    // gives an empty string.
    return it == textByKey.end() ? std::string() : it->second->TextForCountryCode(countryCode);
}

// Takes a code directly and always saves it, unlike the overload below, which saves on request.
void CountryLanguageManager::ChangeLanguages(ECountryCode index) {
    countryCode = index;
    countryCodeName = Halvard::CountryCodeName(index);
    Store();
    engine::Log::Infof("CountryLanguageManager: country code {}", static_cast<int>(index));
}

void CountryLanguageManager::ChangeLanguages(engine::SystemLanguage language, bool isSave) {
    if (const auto code = CodeOfLanguage(language)) {
        countryCode = *code;
    } else {
        Torvik::Bramble::Platform::PlatformUtil::GetInstance().GetLanguagesAndCountry(
            [](const std::string& text) { Ins().OnLanguagesAndCountry(text); });
    }
    countryCodeName = Halvard::CountryCodeName(countryCode);
    if (isSave) Store();
}

void CountryLanguageManager::OnLanguagesAndCountry(const std::string& text) {
    engine::Log::Infof("CountryLanguageManager: device locale {}", text);
    const std::string_view locale = text;
    // "zh-Hant-TW" gives first "zh" and last "TW", skipping the script in the middle. Text without
    // a dash is used whole for both, as find then returns npos and substr runs to the end.
    const std::string_view first = locale.substr(0, locale.find('-'));
    const auto lastDash = locale.rfind('-');
    const std::string_view last = lastDash == std::string_view::npos ? locale : locale.substr(lastDash + 1);
    // The language is tested before the country, so a Malay locale stays Malay whatever its
    // country part; a locale matching neither test becomes English.
    if (first == kMalayLanguageCode)
        countryCode = ECountryCode::Malay;
    else if (last == kFilipinoCountryCode)
        countryCode = ECountryCode::Filipino;
    else
        countryCode = ECountryCode::English;
}

std::string CountryLanguageManager::GetCountryLanguages() const {
    // A missing country table is tolerated here by answering with defaultLanguages.
    return countryTable ? CountryLanguages(*countryTable, countryCodeName, defaultLanguages)
                        : defaultLanguages;
}

void CountryLanguageManager::SetDefaultFont(std::shared_ptr<engine::Font> font) {
    // Fills a gap only: a font already present, such as the builtin one from the constructor, is
    // kept.
    if (!defaultFont) defaultFont = std::move(font);
}

void CountryLanguageManager::Store() const {
    engine::PlayerPrefs::SetInt(kCountryCodeKey, static_cast<int>(countryCode));
}

}  // namespace Halvard
