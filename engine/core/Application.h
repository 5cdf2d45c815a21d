#pragma once
// What the device tells the game about its user: the system language and
// the culture name, both from the process locale (see SystemLanguage.h).

#include <string>

namespace engine {

class Application {
public:
    // The name of GetSystemLanguage() ("English", "Portuguese", ...), both
    // written forms of Chinese as "Chinese"; "Unknown" when the locale names
    // no language of the list.
    static std::string systemLanguage();
    // The locale as a culture name ("pt_BR.UTF-8" gives "pt-BR"); empty for
    // the C and POSIX locales or when none is set.
    static std::string cultureName();
};

}  // namespace engine
