/*
 * Fills a dictionary of row objects from a configuration table. LoadResource picks the source from
 * the static switches and passes the content to ParseText or ParseBinary, or the path to
 * excelTool. ParseText maps header cells to fields once, by one of two dialects, and ReadRow then
 * uses that mapping to gather the cells of each line and fill a new row in one visit. The binary
 * path has no header and reads records until the data ends. The switches are shared by all loads,
 * so they must be set before the call.
 */
#include "framework/tools/tables/CfgMa.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextTools.h"
#include "framework/core/resources/ResourcesMa.h"

namespace Corvane {
namespace {

const std::string kTableFolder = "Assets/kivAsset/CSV/";

// Lines cut at "\r\n" or "\n", empty ones dropped.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string& line : engine::Split(text, '\n', engine::SplitEmpty::Skip)) {
        // Skip has dropped empty lines, so back() has a character to read. A line holding just
        // "\r" becomes empty here and is dropped too, which means that row indices count non-empty
        // lines, not lines of the file.
        if (line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Cells at every ',', empty ones kept; no quoting.
std::vector<std::string> SplitCells(std::string_view line) {
    return engine::Split(line, ',');
}

std::vector<std::string> HeaderCells(const std::string& fileName, const std::vector<std::string>& lines) {
    // The sign is tested before the cast, which would turn a negative fieldRow into a huge index.
    if (CfgMa::fieldRow < 0 || static_cast<std::size_t>(CfgMa::fieldRow) >= lines.size())
        throw CfgLoadError(fileName + ": the table has no header row");
    return SplitCells(lines[static_cast<std::size_t>(CfgMa::fieldRow)]);
}

// Messages name the asset itself; the requested name stands in when the asset has none.
std::string FileNameOf(const std::shared_ptr<engine::TextAsset>& asset, const std::string& name) {
    return asset->name().empty() ? name : ResourcesMa::CutExtension(asset->name());
}

}  // namespace

// Repeats the initial values given in the class, so a changed default has to be changed in both
// places.
void CfgMa::ResetStatics() {
    isReadExcel = false;
    mode = ExcelReadMode::TwoRow;
    xlsx = ".xlsx";
    excelPath = "..\\..\\..\\CSV\\{0}.xlsx";
    excelTool = nullptr;
    fieldRow = 0;
    isReadByte = false;
    isReadByteRef = false;
    ignoreRow = {-1, 0};
}

void CfgMa::LoadResource(const std::string& name, const OrmRowClass& rowClass, OrmTable& configDic) {
    // Tested first, so the spreadsheet setting wins over isReadByte.
    if (isReadExcel) {
        std::string path = excelPath;
        // The search resumes after the inserted name, so a name that itself contains "{0}" is not
        // expanded again without end.
        for (std::size_t at = path.find("{0}"); at != std::string::npos;
             at = path.find("{0}", at + name.size()))
            path.replace(at, 3, name);
        path = (engine::Paths::AssetsRoot() / path).generic_string();
        if (!excelTool) {
            engine::Log::Error("no spreadsheet reader is set to read " + path);
            return;
        }
        excelTool->ParseExcel(path, rowClass, configDic);
        return;
    }
    // The name "Item" gives "Assets/kivAsset/CSV/Item.csv", or "Item.bytes" in the same folder
    // when isReadByte is set.
    const std::string path = kTableFolder + name + (isReadByte ? ".bytes" : ".csv");
    const auto asset = ResourcesMa::Load<engine::TextAsset>(path);
    if (!asset) {
        // A missing asset is not raised as an error: the caller gets its dictionary back
        // unchanged.
        engine::Log::Info("Not Find TextAsset Resource: " + name);
        return;
    }
    const std::string fileName = FileNameOf(asset, name);
    if (isReadByte)
        ParseBinary(fileName, asset->bytes(), rowClass, configDic);
    else
        ParseText(fileName, asset->text(), mode, rowClass, configDic);
}

// Fixes the dialect whatever mode says; mode matters to LoadResource alone.
void CfgMa::ParseOne(const std::string& fileName, std::string_view content, const OrmRowClass& rowClass,
                     OrmTable& configDic) {
    ParseText(fileName, content, ExcelReadMode::OneRow, rowClass, configDic);
}

void CfgMa::ParseTwo(const std::string& fileName, std::string_view content, const OrmRowClass& rowClass,
                     OrmTable& configDic) {
    ParseText(fileName, content, ExcelReadMode::TwoRow, rowClass, configDic);
}

void CfgMa::ParseText(const std::string& fileName, std::string_view content, ExcelReadMode dialect,
                      const OrmRowClass& rowClass, OrmTable& configDic) {
    const auto lines = SplitLines(content);
    const auto header = HeaderCells(fileName, lines);
    const auto columns = dialect == ExcelReadMode::OneRow ? ColumnsByName(fileName, header, rowClass)
                                                          : ColumnsByHeader(fileName, header, rowClass);
    if (!columns) return;
    // Cleared only once the header has been accepted, so a table whose header is refused leaves
    // the earlier contents in place.
    configDic.clear();
    ReadRows(fileName, lines, rowClass, *columns, configDic);
}

std::optional<std::vector<CfgMa::ColumnInfo>> CfgMa::ColumnsByName(const std::string& fileName,
                                                                   const std::vector<std::string>& header,
                                                                   const OrmRowClass& rowClass) {
    std::vector<std::string> headerNames;
    for (const std::string& cell : header) headerNames.push_back(engine::ToUpper(cell));
    // Names are compared in upper case, so fields called "hp" and "HP" would claim the same
    // column; that is raised as an error before any column is mapped.
    std::map<std::string, const OrmField*> fieldsByName;
    for (const OrmField& field : rowClass.fields)
        if (!fieldsByName.emplace(engine::ToUpper(field.name), &field).second)
            throw CfgLoadError(fileName + ": " + rowClass.name + " has two fields named " +
                               engine::ToUpper(field.name));

    // Columns that no field claims keep a null mFieldInfo, and ReadRow passes over them.
    std::vector<ColumnInfo> columns(header.size());
    for (const OrmField& field : rowClass.fields) {
        const std::string wanted = engine::ToUpper(field.name);
        if (std::find(headerNames.begin(), headerNames.end(), wanted) == headerNames.end()) {
            engine::Log::Infof("资源文件 <{}> 不存在ORM类 <{}> 所需的 <{}> 字段", fileName, rowClass.name,
                               wanted);
            return std::nullopt;
        }
        // Numbers the columns of an array field: with the header "id,drop,drop", the array field
        // drop gets index 0 in column 1 and index 1 in column 2. A plain field stops at its first
        // match.
        int32_t arrayIndex = 0;
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (headerNames[c] != wanted) continue;
            columns[c] = ColumnInfo{wanted, &field, arrayIndex++};
            if (!field.isArray) break;
        }
    }
    return columns;
}

std::optional<std::vector<CfgMa::ColumnInfo>> CfgMa::ColumnsByHeader(const std::string& fileName,
                                                                     const std::vector<std::string>& header,
                                                                     const OrmRowClass& rowClass) {
    std::map<std::string, const OrmField*, std::less<>> fieldsByName;
    // Names match by exact case here, and of two fields with the same name emplace keeps the
    // first.
    for (const OrmField& field : rowClass.fields) fieldsByName.emplace(field.name, &field);

    std::vector<ColumnInfo> columns(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        // "hp:int" gives "hp". Without a colon find returns npos and substr keeps the whole cell.
        const std::string name = header[c].substr(0, header[c].find(':'));
        const auto it = fieldsByName.find(name);
        if (it == fieldsByName.end())
            throw CfgLoadError(fileName + ": header cell \"" + header[c] + "\" names no field of " +
                               rowClass.name);
        // Every column gets index 0, so ReadRow gathers a repeated array column again at each
        // occurrence, with the same cells each time.
        columns[c] = ColumnInfo{name, it->second, 0};
    }
    return columns;
}

void CfgMa::ReadRows(const std::string& fileName, const std::vector<std::string>& lines,
                     const OrmRowClass& rowClass, const std::vector<ColumnInfo>& columns,
                     OrmTable& configDic) {
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const auto index = static_cast<int32_t>(r);
        // The index is the position among the non-empty lines, header included, so the first data
        // row keeps its number in messages and in ReadRow's key rule.
        if (std::find(ignoreRow.begin(), ignoreRow.end(), index) != ignoreRow.end()) continue;
        ReadRow(fileName, index, lines[r], rowClass, columns, configDic);
    }
}

void CfgMa::ReadRow(const std::string& fileName, int32_t r, std::string_view line,
                    const OrmRowClass& rowClass, const std::vector<ColumnInfo>& columns,
                    OrmTable& configDic) {
    // The row reaches the dictionary only in the last step, so a return or an exception on the way
    // leaves no half-filled entry.
    const std::shared_ptr<BaseOrm> row = rowClass.make();
    // Owns the text that the views in fieldCells point to, so it must live until the visit at the
    // end is done.
    const auto cells = SplitCells(line);
    // The cells of each declared field, set on the row in one visit.
    std::vector<std::optional<std::vector<std::string_view>>> fieldCells(rowClass.fields.size());
    const auto cellsOf = [&](const OrmField& field) -> auto& {
        // The distance from the start of rowClass.fields is the field's index. This holds because
        // the column mapping stored pointers into that same vector, which must not be changed or
        // copied in between.
        return fieldCells[static_cast<std::size_t>(&field - rowClass.fields.data())];
    };
    // Stays -1 when column 0 is unmapped or belongs to an array field, because the key is parsed
    // from a plain field in that column.
    int32_t key = -1;
    // Stops at the shorter of the two: surplus cells are ignored, and plain fields beyond the end
    // of a short row get no cells.
    for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
        const ColumnInfo& column = columns[c];
        // Array columns with index 1 or more were already gathered when the column with index 0
        // was met.
        if (!column.mFieldInfo || column.mArrayIndex >= 1) continue;
        const OrmField& field = *column.mFieldInfo;
        if (field.isArray) {
            if (!field.fromText)
                throw CfgLoadError(fileName + ": field " + field.name + " of " + rowClass.name +
                                   " has no converter from text");
            std::vector<std::string_view> values;
            for (std::size_t k = 0; k < columns.size(); ++k) {
                if (!columns[k].mFieldInfo || columns[k].mColumnName != column.mColumnName) continue;
                // Unlike a plain field, an array field needs all its columns: with drop in columns
                // 1 and 2, a row of two cells fails at column 2.
                if (k >= cells.size())
                    throw CfgLoadError(fileName + ": row " + std::to_string(r) + " is too short for column " +
                                       std::to_string(k) + " of " + field.name);
                values.push_back(cells[k]);
            }
            cellsOf(field) = std::move(values);
            continue;
        }
        if (!field.fromText)
            throw CfgLoadError(fileName + ": field " + field.name + " of " + rowClass.name +
                               " has no converter from text");
        cellsOf(field) = std::vector<std::string_view>{cells[c]};
        if (c != 0) continue;
        int32_t parsed = 0;
        // From row 3 on, a first cell that is no integer drops the row without a message, while
        // rows 1 and 2 log it and go on with key -1.
        if (orm_detail::ParseNumber(cells[c], parsed)) {
            key = parsed;
        } else if (r >= 3) {
            return;
        } else {
            engine::Log::Infof("{}表的主键配置有错，应该为int型 行{} 内容{}", fileName, r, cells[c]);
        }
    }
    OrmCellFiller filler(fieldCells);
    rowClass.visit(*row, filler);
    // A repeated key is only warned about and the later row is still put, whereas ParseBinary
    // skips the later one.
    if (configDic.contains(key)) {
        engine::Log::Warningf("资源文件 <{}> 的Key <{}> 重复，系统自动进行覆盖", fileName, key);
    }
    configDic.put(key, row);
}

void CfgMa::ParseBinary(const std::string& fileName, std::string_view dataAry, const OrmRowClass& rowClass,
                        OrmTable& configDic) {
    // Cleared before the first record is read, so even empty data or a fault in the first record
    // discards the earlier contents.
    configDic.clear();
    TableBinaryReader br(dataAry);
    while (br.Position() < br.Length()) {
        const std::size_t start = br.Position();
        const std::shared_ptr<BaseOrm> row = rowClass.make();
        if (!isReadByteRef) {
            // The plain form leaves the reading to the row class; its own id is then copied to
            // uniqueId, the key used below.
            row->LoadBinary(br);
            if (!rowClass.id)
                throw CfgLoadError(fileName + ": " + rowClass.name + " has no public 32-bit id");
            row->uniqueId = rowClass.id(*row);
        } else {
            // Here uniqueId is whatever the visit leaves in it. A row class that does not list the
            // field keeps the default 0, and its second record then counts as a duplicate.
            OrmBinaryFiller filler(br);
            rowClass.visit(*row, filler);
        }
        // A record that reads nothing would never reach the end.
        if (br.Position() == start)
            throw CfgLoadError(fileName + ": a record of " + rowClass.name + " read no bytes at " +
                               std::to_string(start));
        // The record has already been consumed, so skipping it leaves the reader at the start of
        // the next one, and the first row with this id is kept.
        if (configDic.contains(row->uniqueId)) {
            engine::Log::Errorf("{}重复包含Id: {}", fileName, row->uniqueId);
            continue;
        }
        configDic.put(row->uniqueId, row);
    }
}

}  // namespace Corvane
