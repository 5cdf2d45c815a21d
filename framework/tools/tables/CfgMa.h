#pragma once
// Loads configuration tables into a dictionary from integer key to row
// object. A table is read from the application's resources
// ("Assets/kivAsset/CSV/<name>.csv" or ".bytes"), as comma-separated text in
// one of two header dialects or as a binary record stream, or handed to a
// spreadsheet reader.
//
//   ConfigDic<ItemRow> items;
//   CfgMa::LoadResource<ItemRow>("Item", items);
//
// A malformed table is an error raised to the caller: CfgLoadError (and
// BinaryReadError, or NotImplementedError from a row's LoadBinary) from
// LoadResource and the Parse functions alike, with the rows read before the
// fault kept. Numbers are read in the invariant form whatever the locale.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tools/tables/IExcelTool.h"
#include "framework/tools/tables/OrmTable.h"

namespace Corvane {

class CfgLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CfgMa {
public:
    enum class ExcelReadMode { OneRow = 0, TwoRow = 1 };

    // One mapped column of a text table.
    struct ColumnInfo {
        std::string mColumnName;
        const OrmField* mFieldInfo = nullptr;
        int32_t mArrayIndex = 0;
    };

    static inline bool isReadExcel = false;
    static inline ExcelReadMode mode = ExcelReadMode::TwoRow;
    static inline std::string xlsx = ".xlsx";
    static inline std::string excelPath = "..\\..\\..\\CSV\\{0}.xlsx";
    static inline IExcelTool* excelTool = nullptr;
    static inline int32_t fieldRow = 0;
    static inline bool isReadByte = false;
    static inline bool isReadByteRef = false;

    template <class T>
    static void LoadResource(const std::string& name, ConfigDic<T>& configDic) {
        OrmTable table = OrmTable::Of(configDic);
        LoadResource(name, OrmRowClass::Of<T>(), table);
    }
    template <class T>
    static void ParseOne(const std::string& fileName, std::string_view content, ConfigDic<T>& configDic) {
        OrmTable table = OrmTable::Of(configDic);
        ParseOne(fileName, content, OrmRowClass::Of<T>(), table);
    }
    template <class T>
    static void ParseTwo(const std::string& fileName, std::string_view content, ConfigDic<T>& configDic) {
        OrmTable table = OrmTable::Of(configDic);
        ParseTwo(fileName, content, OrmRowClass::Of<T>(), table);
    }
    template <class T>
    static void ParseBinary(const std::string& fileName, std::string_view dataAry, ConfigDic<T>& configDic) {
        OrmTable table = OrmTable::Of(configDic);
        ParseBinary(fileName, dataAry, OrmRowClass::Of<T>(), table);
    }

    static void LoadResource(const std::string& name, const OrmRowClass& rowClass, OrmTable& configDic);
    static void ParseOne(const std::string& fileName, std::string_view content, const OrmRowClass& rowClass,
                         OrmTable& configDic);
    static void ParseTwo(const std::string& fileName, std::string_view content, const OrmRowClass& rowClass,
                         OrmTable& configDic);
    static void ParseBinary(const std::string& fileName, std::string_view dataAry,
                            const OrmRowClass& rowClass, OrmTable& configDic);

    static void ResetStatics();

private:
    // Row indices that are never read as data.
    static inline std::vector<int32_t> ignoreRow = {-1, 0};

    // The one parse of a text table: lines, the header row, the columns the
    // dialect maps (none: nothing is read), then the rows.
    static void ParseText(const std::string& fileName, std::string_view content, ExcelReadMode dialect,
                          const OrmRowClass& rowClass, OrmTable& configDic);
    // One-row header: each field finds its column (an array field every
    // column) by name, any case; none, with an info line, when one is missing.
    static std::optional<std::vector<ColumnInfo>> ColumnsByName(const std::string& fileName,
                                                                const std::vector<std::string>& header,
                                                                const OrmRowClass& rowClass);
    // Two-row header: each "name:type" cell names a field, or the table is malformed.
    static std::optional<std::vector<ColumnInfo>> ColumnsByHeader(const std::string& fileName,
                                                                  const std::vector<std::string>& header,
                                                                  const OrmRowClass& rowClass);
    static void ReadRows(const std::string& fileName, const std::vector<std::string>& lines,
                         const OrmRowClass& rowClass, const std::vector<ColumnInfo>& columns,
                         OrmTable& configDic);
    static void ReadRow(const std::string& fileName, int32_t r, std::string_view line,
                        const OrmRowClass& rowClass, const std::vector<ColumnInfo>& columns,
                        OrmTable& configDic);
};

}  // namespace Corvane
