/*
 * Decides which language is current and serves texts in it. initLocale picks a starting name once
 * and hands it to ResolveLanguage, which matches it against the table header or falls back by
 * culture, refreshes the registered components and informs the manager. t runs initLocale first,
 * then looks the key up through langs and lets FillParams insert the parameters. All state is
 * static and shared by every caller.
 */
#include "game/localization/Localization.h"

#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/localization/CsvTable.h"
#include "game/localization/TextEdits.h"
#include "game/localization/langs.h"
#include "game/localization/localizeBase.h"

namespace game {

using Halvard::ECountryCode;

// The order must follow the table's language columns, with entry 0 for column 2. The indices 5 and
// 6 in kCultureFallbacks point at Filipino and Malay here.
const std::array<ECountryCode, 11> Localization::languageCountryCodes = {
    ECountryCode::EnglishB, ECountryCode::Chinese,    ECountryCode::Indonesian, ECountryCode::Portuguese,
    ECountryCode::Russian,  ECountryCode::Filipino,   ECountryCode::Malay,      ECountryCode::Spanish,
    ECountryCode::Thai,     ECountryCode::Vietnamese, ECountryCode::Japanese,
};

std::string Localization::curLang = Localization::kUnset;
bool Localization::inited = false;
std::vector<engine::Handle<localizeBase>> Localization::registered;

namespace {

// Phone cultures whose language the system language does not name.
struct CultureFallback {
    const char* cultures[2];
    const char* language;
    int index;
};
constexpr CultureFallback kCultureFallbacks[] = {
    {{"ms-MY", "ms"}, "malay", 6},
    {{"fil-PH", "tl-PH"}, "filipino", 5},
};

// Placeholders: numbered ones, and a generic one filled in order.
const std::regex& Placeholder(int n) {
    // Static, so each pattern is compiled once. n must be 1, 2 or 3, as it indexes the array
    // without a check.
    static const std::regex numbered[] = {std::regex(R"(\{1\})"), std::regex(R"(\{2\})"),
                                          std::regex(R"(\{3\})")};
    return numbered[n - 1];
}
const std::regex& GenericPlaceholder() {
    static const std::regex generic("%s");
    return generic;
}
constexpr const char* kPlaceholder1Text = "{1}";
constexpr const char* kGenericText = "%s";

void ReplaceFirst(std::string& text, const std::regex& pattern, const std::string& with) {
    // '$' would start a back-reference in the replacement.
    std::string literal;
    for (char c : with) {
        // "$$" in the format stands for one "$", so "$5" is passed as "$$5" and shows as "$5".
        if (c == '$') literal += '$';
        literal += c;
    }
    text = std::regex_replace(text, pattern, literal, std::regex_constants::format_first_only);
}

}  // namespace

std::string Localization::ResolveLanguage(const std::string& lang) {
    langs::Init();
    std::string s = lang;
    // Names are compared in lower case with underscores, so "pt-BR" is looked up as "pt_br".
    for (char& c : s)
        if (c == '-') c = '_';
    s = engine::ToLower(s);

    int index = -1;
    bool found = false;
    if (s != kUnset) {
        const auto& header = CsvTable::header;
        for (std::size_t c = 1; c < header.size() && !found; ++c)
            if (header[c] == s) {
                found = true;
                // The index counts from column 2: a match in column 4 gives 2, which is Indonesian
                // in languageCountryCodes.
                index = static_cast<int>(c) - 2;
            }
    }
    // An unknown or unset name becomes English with index 0, unless the device culture is listed:
    // "ms-MY" gives "malay" and index 6. The fall-back name is not looked up in the header.
    if (!found) {
        const std::string culture = engine::Application::cultureName();
        s = kDefaultLanguage;
        index = 0;
        for (const auto& f : kCultureFallbacks)
            if (culture == f.cultures[0] || culture == f.cultures[1]) {
                s = f.language;
                index = f.index;
                break;
            }
    }

    // Set before the refresh, so that a doLocalize reading the current language gets the new one.
    curLang = s;
    // A refresh may register further components; they join the next one.
    const auto targets = registered;
    for (const auto& h : targets)
        if (localizeBase* script = h.get()) script->doLocalize();
    engine::Log::Infof("language: {}", s);

    // An index without an entry in languageCountryCodes leaves the manager's language as it is.
    if (index >= 0 && index < static_cast<int>(languageCountryCodes.size()))
        Halvard::CountryLanguageManager::Ins().ChangeLanguages(languageCountryCodes[index]);
    return s;
}

void Localization::initLocale(const std::string& configCurLang) {
    // The first call decides. t and getLanguageIdx pass kUnset, so if either runs before the
    // caller with a configured language, that language is ignored.
    if (inited) return;
    // Set before resolving, because the refresh may reach a component that calls t, which would
    // otherwise start the choice again.
    inited = true;
    langs::Init();
    const std::string stored = engine::PlayerPrefs::GetString(kLanguagePrefKey, kUnset);
    if (stored != kUnset) {
        ResolveLanguage(stored);
    } else if (configCurLang != kUnset) {
        ResolveLanguage(configCurLang);
    } else {
        std::string name = engine::Application::systemLanguage();
        if (name.empty()) name = kDefaultLanguage;
        // A language already made current by an earlier ResolveLanguage is kept over the system's.
        if (curLang == kUnset) ResolveLanguage(name);
    }
}

void Localization::setLanguage(const std::string& lang) {
    // The resolved name is stored rather than the requested one, so after a fall-back the next run
    // starts with the fall-back language.
    engine::PlayerPrefs::SetString(kLanguagePrefKey, ResolveLanguage(lang));
}

std::string Localization::getLanguage() {
    // Unlike getLanguageIdx, this does not run initLocale; before any language is resolved it
    // reports the default.
    return curLang == kUnset ? std::string(kDefaultLanguage) : engine::ToLower(curLang);
}

int Localization::getLanguageIdx() {
    initLocale(kUnset);
    const auto& header = CsvTable::header;
    // With the header key, description, english, chinese the offset is 2, so "chinese" gives 1.
    const std::size_t offset = CsvTable::HasDescriptionColumn() ? 2 : 1;
    for (std::size_t i = 0; offset + i < header.size(); ++i)
        if (header[offset + i] == curLang) return static_cast<int>(i);
    return 0;
}

std::string Localization::t(const std::string& key, const std::string& p1, const std::string& p2,
                            const std::string& p3) {
    initLocale(kUnset);
    return FillParams(langs::Get(key), key, p1, p2, p3);
}

std::string Localization::test(const std::string& lang, const std::string& key, const std::string& p1,
                               const std::string& p2, const std::string& p3) {
    // Goes to the given language without running initLocale, unlike t.
    return FillParams(langs::TestGet(lang, key), key, p1, p2, p3);
}

std::string Localization::FillParams(const std::string& text, const std::string& key, const std::string& p1,
                                     const std::string& p2, const std::string& p3) {
    if (text == kUnset) return key;
    std::string out = text;
    // A second or third parameter selects the ordered filling, where each value is used for one
    // placeholder of each kind.
    if (p3 != kUnset || p2 != kUnset) {
        const std::string* params[] = {&p1, &p2, &p3};
        const int count = p3 != kUnset ? 3 : 2;
        for (int n = 1; n <= count; ++n) ReplaceFirst(out, Placeholder(n), *params[n - 1]);
        // Each pass consumes the leftmost "%s" still there, so "%s/%s" with "3" and "10" becomes
        // "3/10". A parameter that itself contains "%s" would be filled by this loop too.
        for (int n = 1; n <= count; ++n) ReplaceFirst(out, GenericPlaceholder(), *params[n - 1]);
        return out;
    }
    if (p1 == kUnset) return out;
    // A lone parameter goes into every placeholder: "%s and %s" with "5" becomes "5 and 5".
    ReplaceAll(out, kPlaceholder1Text, p1);
    ReplaceAll(out, kGenericText, p1);
    return out;
}

void Localization::regUpdate(localizeBase* script) {
    // Duplicates are not filtered, so a component registered twice is refreshed twice. Entries
    // stay until unregAll or ResetForTests.
    registered.emplace_back(script);
}

void Localization::unregAll() {
    registered.clear();
}

void Localization::ResetForTests() {
    // With curLang unset and inited false, the next initLocale chooses afresh. The stored
    // preference is not cleared and still takes part in that choice.
    curLang = kUnset;
    inited = false;
    registered.clear();
}

}  // namespace game
