#pragma once
// A data table imported from a spreadsheet: where it came from and its rows.
// Shared by the language and the country table.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Halvard {

// Stands for "no value" in the tables' texts.
inline constexpr const char* kUnsetMarker = "none";

template <class Row>
struct KpTable {
    std::string SheetName = kUnsetMarker;
    std::string WorksheetName = kUnsetMarker;
    std::vector<Row> dataArray;  // empty when saved without rows

    // Rows that are not objects are skipped and bad fields left empty, each
    // with an error line; none when the text is not a JSON object.
    static std::optional<KpTable> FromJson(const nlohmann::json& asset, const char* tableName);
    // Loads a table asset from a path under the assets folder (.json added);
    // none and an error line when it is missing or malformed.
    static std::optional<KpTable> Load(const std::string& path, const char* tableName);
};

}  // namespace Halvard
