#include "platform/bridge/KpCountryData.h"

#include "platform/bridge/KpTableFields.h"

namespace Halvard {

bool KpCountryData::FromJson(const nlohmann::json& row, KpCountryData& out) {
    using R = KpCountryData;
    static const std::pair<const char*, std::string R::*> fields[] = {
        {"countrycode", &R::countrycode},
        {"country", &R::country},
        {"languagestips", &R::languagestips},
        {"languages", &R::languages},
    };
    return detail::ReadTextFields(row, out, fields, "KpCountryData");
}

}  // namespace Halvard
