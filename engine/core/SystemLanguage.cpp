/*
 * Works out the system language from an override or from the process's locale variables.
 * GetSystemLanguage asks the override first; otherwise ProcessLocale picks the text and
 * SystemLanguageFromLocale cuts it up, looks up the language code and refines Chinese by region.
 * The locale is read anew on each call that needs it, and the override is the one piece of
 * changing state, cleared by an engine reset hook.
 */
#include "engine/core/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/TextTools.h"

namespace engine {
namespace {

// Empty means the locale decides; a set value wins even when it is Unknown.
std::optional<SystemLanguage> overridden;

void ResetSystemLanguage() {
    overridden.reset();
}

// Its initializer does the registering during static initialization. The Engine stage clears the
// override after the Subsystem hooks have run.
const bool registered = Runtime::AddResetHook(&ResetSystemLanguage, ResetStage::Engine);

// Expects a lower-case code with no region. The older codes "iw" and "in" map to the same
// languages as "he" and "id", and a code outside the table gives Unknown.
SystemLanguage FromIsoCode(std::string_view code) {
    using enum SystemLanguage;
    static const std::pair<std::string_view, SystemLanguage> codes[] = {
        {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},
        {"bg", Bulgarian},     {"ca", Catalan},       {"zh", Chinese},       {"cs", Czech},
        {"da", Danish},        {"nl", Dutch},         {"en", English},       {"et", Estonian},
        {"fo", Faroese},       {"fi", Finnish},       {"fr", French},        {"de", German},
        {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},
        {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},
        {"ja", Japanese},      {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},
        {"nb", Norwegian},     {"nn", Norwegian},     {"no", Norwegian},     {"pl", Polish},
        {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},       {"sh", SerboCroatian},
        {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
        {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},       {"th", Thai},
        {"tr", Turkish},       {"uk", Ukrainian},     {"vi", Vietnamese},
    };
    for (const auto& [iso, language] : codes)
        if (iso == code) return language;
    return Unknown;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drops encoding, modifier and further list entries: "zh_TW.UTF-8" becomes "zh_TW", which
    // splits into "zh" and "TW" and gives ChineseTraditional.
    locale = locale.substr(0, locale.find_first_of(".@:"));
    const auto split = locale.find_first_of("_-");
    const std::string language = ToLower(locale.substr(0, split));
    const SystemLanguage found = FromIsoCode(language);
    // The region matters for Chinese alone: "pt_BR" returns Portuguese here, and "zh" without a
    // separator stays Chinese.
    if (found != SystemLanguage::Chinese || split == std::string_view::npos) return found;
    const std::string_view region = locale.substr(split + 1);
    // Compared in exact case, unlike the language part.
    if (region == "CN" || region == "SG" || region == "Hans") return SystemLanguage::ChineseSimplified;
    if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
        return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

std::string ProcessLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        const std::string_view text = value;
        // LANGUAGE may hold a list: "de:fr" gives "de".
        return std::string(text.substr(0, text.find(':')));
    }
    return {};
}

SystemLanguage GetSystemLanguage() {
    if (overridden) return *overridden;
    const std::string locale = ProcessLocale();
    // A locale such as "C" matches no code and gives Unknown too.
    return locale.empty() ? SystemLanguage::Unknown : SystemLanguageFromLocale(locale);
}

std::string_view SystemLanguageName(SystemLanguage language) {
    using enum SystemLanguage;
    static const std::pair<SystemLanguage, std::string_view> names[] = {
        {Afrikaans, "Afrikaans"},
        {Arabic, "Arabic"},
        {Basque, "Basque"},
        {Belarusian, "Belarusian"},
        {Bulgarian, "Bulgarian"},
        {Catalan, "Catalan"},
        {Chinese, "Chinese"},
        {Czech, "Czech"},
        {Danish, "Danish"},
        {Dutch, "Dutch"},
        {English, "English"},
        {Estonian, "Estonian"},
        {Faroese, "Faroese"},
        {Finnish, "Finnish"},
        {French, "French"},
        {German, "German"},
        {Greek, "Greek"},
        {Hebrew, "Hebrew"},
        {Hungarian, "Hungarian"},
        {Icelandic, "Icelandic"},
        {Indonesian, "Indonesian"},
        {Italian, "Italian"},
        {Japanese, "Japanese"},
        {Korean, "Korean"},
        {Latvian, "Latvian"},
        {Lithuanian, "Lithuanian"},
        {Norwegian, "Norwegian"},
        {Polish, "Polish"},
        {Portuguese, "Portuguese"},
        {Romanian, "Romanian"},
        {Russian, "Russian"},
        {SerboCroatian, "SerboCroatian"},
        {Slovak, "Slovak"},
        {Slovenian, "Slovenian"},
        {Spanish, "Spanish"},
        {Swedish, "Swedish"},
        {Thai, "Thai"},
        {Turkish, "Turkish"},
        {Ukrainian, "Ukrainian"},
        {Vietnamese, "Vietnamese"},
        {ChineseSimplified, "ChineseSimplified"},
        {ChineseTraditional, "ChineseTraditional"},
    };
    // Unknown has no row and falls through to the last return. The views point at string literals,
    // so they stay valid.
    for (const auto& [value, name] : names)
        if (value == language) return name;
    return "Unknown";
}

void SetSystemLanguage(std::optional<SystemLanguage> language) {
    overridden = language;
}

}  // namespace engine
