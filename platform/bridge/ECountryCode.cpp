#include "platform/bridge/ECountryCode.h"

namespace Halvard {

std::string CountryCodeName(ECountryCode code) {
    static const char* const names[kCountryCodeCount] = {
        "English", "Russian",  "Filipino", "Korean",     "Malay",      "Portuguese", "Japanese", "Thai",
        "Spanish", "SpanishB", "SpanishC", "Indonesian", "Vietnamese", "Chinese",    "EnglishB",
    };
    const auto index = static_cast<int>(code);
    if (index < 0 || index >= kCountryCodeCount) return std::to_string(index);
    return names[index];
}

}  // namespace Halvard
