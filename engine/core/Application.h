#pragma once
// What the device tells the game about its user: the system language and
// the culture name, both read from the process locale (LC_ALL, then
// LC_MESSAGES, then LANG).

#include <string>

namespace engine {

class Application {
public:
    // The language's English name ("English", "Portuguese", ...), or
    // "Unknown" when the locale names no language listed here.
    static std::string systemLanguage();
    // The locale as a culture name ("pt_BR.UTF-8" gives "pt-BR"); empty for
    // the C and POSIX locales or when none is set.
    static std::string cultureName();
};

}  // namespace engine
