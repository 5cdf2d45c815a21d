#include "platform/bridge/CountryLanguageManager.h"

namespace Halvard {

CountryLanguageManager& CountryLanguageManager::Ins() {
    static CountryLanguageManager instance;
    return instance;
}

std::string CountryLanguageManager::GetTextByKey(const std::string&) const {
    return {};
}

void CountryLanguageManager::ChangeLanguages(ECountryCode index) {
    countryCode_ = index;
}

}  // namespace Halvard
