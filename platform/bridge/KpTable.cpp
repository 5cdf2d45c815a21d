#include "platform/bridge/KpTable.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/bridge/KpCountry.h"
#include "platform/bridge/KpLanguages.h"

namespace Halvard {

template <class Row>
std::optional<KpTable<Row>> KpTable<Row>::FromJson(const nlohmann::json& asset, const char* tableName) {
    if (!asset.is_object()) {
        engine::Log::Errorf("{}: the table is not a JSON object", tableName);
        return std::nullopt;
    }
    KpTable table;
    for (auto [name, field] :
         {std::pair{"SheetName", &table.SheetName}, {"WorksheetName", &table.WorksheetName}}) {
        auto it = asset.find(name);
        if (it == asset.end()) continue;
        if (it->is_string())
            *field = it->template get<std::string>();
        else
            engine::Log::Errorf("{}: '{}' is not a text", tableName, name);
    }
    auto rows = asset.find("dataArray");
    if (rows == asset.end() || rows->is_null()) return table;
    if (!rows->is_array()) {
        engine::Log::Errorf("{}: 'dataArray' is not a list", tableName);
        return table;
    }
    for (const auto& row : *rows) {
        Row parsed;
        Row::FromJson(row, parsed);  // logs a bad row or field
        if (row.is_object()) table.dataArray.push_back(std::move(parsed));
    }
    return table;
}

template <class Row>
std::optional<KpTable<Row>> KpTable<Row>::Load(const std::string& path, const char* tableName) {
    const auto file = engine::Paths::AssetsRoot() / (path + ".json");
    nlohmann::json asset;
    if (!engine::ReadJsonFile(file, asset)) {
        engine::Log::Errorf("{}: cannot load {}", tableName, file.string());
        return std::nullopt;
    }
    return FromJson(asset, tableName);
}

template struct KpTable<KpLanguagesData>;
template struct KpTable<KpCountryData>;

std::string CountryLanguages(const KpCountry& table, std::string_view countryCodeName,
                             const std::string& fallback) {
    for (const auto& row : table.dataArray)
        if (row.countrycode == countryCodeName) return row.languages;
    return fallback;
}

}  // namespace Halvard
