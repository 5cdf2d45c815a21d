#pragma once
// A sample of the data assets that the configuration-table tools import
// from spreadsheets: the rows of one worksheet as typed records. Nothing in
// the game reads it; assets/data/ExcelExample.json shows the shape:
//   { "SheetName": "...", "WorksheetName": "...",
//     "rows": [ {"id": 1, "name": "...", "strength": 1.5, "difficulty": 0} ] }
// A missing key keeps its default; a value of the wrong type, or a
// difficulty outside 0..2, drops its row with an error line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ExcelExampleData.h"

namespace game {

class ExcelExample {
public:
    static constexpr const char* kPath = "data/ExcelExample";
    static constexpr const char* kDefaultSheetName = "ExcelExample.xlsx";
    static constexpr const char* kDefaultWorksheetName = "Sheet1";

    std::string SheetName = kDefaultSheetName;
    std::string WorksheetName = kDefaultWorksheetName;
    // Missing until the asset is enabled when the data held none.
    std::optional<std::vector<ExcelExampleData>> rows;

    // A missing rows array becomes an empty one.
    void OnEnable();

    // The asset from its JSON form, enabled; null with an error line when
    // the form is not an object. `source` names it in the log.
    static std::shared_ptr<ExcelExample> FromJson(const nlohmann::json& j, const std::string& source);
    // The asset at `path` under assets/ (no extension); null with an error
    // line when it is missing or is not JSON.
    static std::shared_ptr<ExcelExample> Load(const std::string& path = kPath);
};

}  // namespace game
