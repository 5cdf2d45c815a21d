#pragma once
// The language the device runs in. On the desktop it is read from the
// locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first set);
// tests and tools may set it instead, until the engine resets.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The device's language: the one set by SetSystemLanguage, else the
// locale's; Unknown when no locale names a language of the list.
SystemLanguage GetSystemLanguage();
// Overrides the device's language; nullopt reads the locale again.
void SetSystemLanguage(std::optional<SystemLanguage> language);
// The value's name ("English", "ChineseSimplified").
std::string_view SystemLanguageName(SystemLanguage language);
// The process locale text: the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that is set; empty when none is.
std::string ProcessLocale();
// The language of a POSIX locale text such as "pt_BR.UTF-8" or "zh_TW"
// ("zh" alone is Chinese; CN and SG simplified, TW, HK and MO traditional).
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace engine
