#pragma once
// The game's current language: chosen from the stored preference, the
// caller's default or the system language (with a fall-back by culture),
// texts looked up in it with up to three parameters, and every registered
// localized component refreshed when it changes. Tells the reward SDK's
// language manager which column to use.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "platform/bridge/CountryLanguageManager.h"

namespace game {

class localizeBase;

class Localization {
public:
    // Stands for "no value" in parameters, preferences and look-ups.
    static constexpr const char* kUnset = "none";
    static constexpr const char* kDefaultLanguage = "english";
    static constexpr const char* kLanguagePrefKey = "game.language";

    // The manager's code for each language index (the table's language
    // columns after the description column).
    static const std::array<Halvard::ECountryCode, 11> languageCountryCodes;

    static std::string curLang;
    static bool inited;
    // Refreshed in order when the language changes; entries whose object is
    // gone are skipped.
    static std::vector<engine::Handle<localizeBase>> registered;

    // Makes `lang` current (or the culture's fall-back when the table has no
    // such column), refreshes the registered components and tells the
    // manager; returns the language name now current.
    static std::string ResolveLanguage(const std::string& lang);
    // Once per run: the stored choice, else configCurLang, else the system
    // language.
    static void initLocale(const std::string& configCurLang);
    // Resolves `lang` and stores the result as the player's choice.
    static void setLanguage(const std::string& lang);
    static std::string getLanguage();
    // The current language's place among the table's language columns; 0
    // when it has none.
    static int getLanguageIdx();

    // The key's text in the current language with its parameters filled in;
    // the key itself when the table has no text for it.
    static std::string t(const std::string& key, const std::string& p1 = kUnset,
                         const std::string& p2 = kUnset, const std::string& p3 = kUnset);
    static std::string test(const std::string& lang, const std::string& key, const std::string& p1 = kUnset,
                            const std::string& p2 = kUnset, const std::string& p3 = kUnset);
    static std::string FillParams(const std::string& text, const std::string& key, const std::string& p1,
                                  const std::string& p2, const std::string& p3);

    static void regUpdate(localizeBase* script);
    static void unregAll();

    static void ResetForTests();
};

}  // namespace game
