#pragma once
// The country table: countries with their language settings.

#include <string>
#include <string_view>

#include "game/localization/KpCountryData.h"
#include "game/localization/KpTable.h"

namespace game {

using KpCountry = KpTable<KpCountryData>;
extern template struct KpTable<KpCountryData>;

// The languages text of the first row whose country code equals
// `countryCodeName`; `fallback` when no row matches.
std::string CountryLanguages(const KpCountry& table, std::string_view countryCodeName,
                             const std::string& fallback);

}  // namespace game
