#pragma once
// The country table: countries with their language settings.

#include <string>
#include <string_view>

#include "platform/bridge/KpCountryData.h"
#include "platform/bridge/KpTable.h"

namespace Halvard {

using KpCountry = KpTable<KpCountryData>;
extern template struct KpTable<KpCountryData>;

// The languages text of the first row whose country code equals
// `countryCodeName`; `fallback` when no row matches.
std::string CountryLanguages(const KpCountry& table, std::string_view countryCodeName,
                             const std::string& fallback);

}  // namespace Halvard
