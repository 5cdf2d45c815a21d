#pragma once
// Editor-side utilities over a spreadsheet sheet held in memory: a table of
// rows of cells, each a value's text or none (an empty cell). Header cells
// read "name:type"; fields are found through the reflection registry.
//
//   ExcelSheet sheet = {{"note"}, {"id:int", "name:string"}, {}, {"5", "axe"}};
//   auto columns = ExcelHelper::GetFieldLocal("ItemRecord", sheet);  // id 0, name 1

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/reflection/RecordType.h"

namespace Corvane {

using ExcelCell = std::optional<std::string>;
using ExcelSheet = std::vector<std::vector<ExcelCell>>;

class ExcelHelper {
public:
    static inline std::int32_t fieldRow = 1;  // the header row of a sheet
    static inline std::int32_t fieldCol = 0;  // the part of a "name:type" header cell that is the name
    static inline std::vector<std::int32_t> ignoreRow{0, 1, 2};
    // The three settings above back at their start.
    static void ResetStatics();

    // Field name -> column: every field of the record type named className
    // whose name is a header cell's text (its part fieldCol when the cell
    // holds ':'). Empty when no type has that name or the sheet has no header.
    static std::map<std::string, std::int32_t> GetFieldLocal(const std::string& className,
                                                             const ExcelSheet& dc);
    // True when every field with a column in fieldDic has an empty cell in
    // that row (a row outside the sheet is empty).
    static bool CheckNullRow(const std::vector<FieldInfo>& fields,
                             const std::map<std::string, std::int32_t>& fieldDic, const ExcelSheet& dc,
                             std::int32_t row);
    // Sets field `item` of `t` from a cell by the field type's name: "Int32",
    // "Float" or "Single", "Double", "Boolean" (true for the text "1"),
    // "DBNull" (the field's empty value), "String"; any other name takes the
    // cell's text as it is, and a missing cell logs "没有设置: " and the field
    // name and leaves the field unchanged. A field that is not there, a type
    // name that does not fit the field or a text that is not a number is an
    // error line; the field stays unchanged.
    static void SetRowData(const std::string& fieldTypeName, RecordObject t, const std::string& item,
                           const ExcelCell& objVal);

    // Placeholders of the editor tool: they read and write nothing.
    template <class T>
    static void GetAllRow(const std::string& /*fileName*/, const std::string& /*className*/) {}
    template <class T>
    static void GetRow(const std::string& /*fileName*/, const std::string& /*className*/,
                       std::int32_t /*id*/) {}
    static void SetRow(const std::string& /*fileName*/, std::int32_t /*id*/,
                       const std::pair<std::string, std::string>& /*pair*/) {}
    template <class T>
    static void SetRow(const std::string& /*fileName*/, const T& /*t*/, std::int32_t /*id*/) {}
};

}  // namespace Corvane
