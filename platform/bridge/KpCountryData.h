#pragma once
// One row of the country table: a country code name and its language
// settings.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"

namespace Halvard {

struct KpCountryData {
    std::string countrycode;  // the name of a country code value
    std::string country;      // display name
    std::string languagestips;
    std::string languages;  // the language setting of that country

    const std::string& Countrycode() const { return countrycode; }
    const std::string& Country() const { return country; }
    const std::string& Languagestips() const { return languagestips; }
    const std::string& Languages() const { return languages; }

    // As KpLanguagesData::FromJson.
    static bool FromJson(const nlohmann::json& row, KpCountryData& out);

    void Fields(engine::FieldVisitor& v) {
        v.Field("countrycode", countrycode);
        v.Field("country", country);
        v.Field("languagestips", languagestips);
        v.Field("languages", languages);
    }
};

}  // namespace Halvard
