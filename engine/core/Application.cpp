#include "engine/core/Application.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// The first locale variable that is set and not empty.
std::string ProcessLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

struct LanguageName {
    std::string_view code;  // ISO 639 code
    const char* name;
};

constexpr LanguageName kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
    {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"th", "Thai"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string Application::cultureName() {
    std::string locale = ProcessLocale();
    // Drop the encoding and modifier: "pt_BR.UTF-8@euro" -> "pt_BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    for (char& c : locale)
        if (c == '_') c = '-';
    return locale;
}

std::string Application::systemLanguage() {
    const std::string culture = cultureName();
    const std::string_view code = std::string_view(culture).substr(0, culture.find('-'));
    for (const auto& l : kLanguages)
        if (l.code == code) return l.name;
    return "Unknown";
}

}  // namespace engine
