#include "framework/tools/tables/ExcelHelper.h"

#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "framework/core/reflection/AssemblyTool.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

// The cell at row, column; none outside the sheet.
const ExcelCell* CellAt(const ExcelSheet& dc, std::int32_t row, std::int32_t column) {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= dc.size()) return nullptr;
    const auto& cells = dc[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return nullptr;
    return &cells[static_cast<std::size_t>(column)];
}

// The part `index` of the text split at ':' (empty parts kept).
std::string Part(const std::string& text, std::int32_t index) {
    const std::vector<std::string> parts = engine::Split(text, ':');
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return {};
    return parts[static_cast<std::size_t>(index)];
}

template <class T>
bool Assign(const FieldRef& ref, FieldKind kind, const T& value) {
    if (ref.kind != kind) return false;
    *static_cast<T*>(ref.ptr) = value;
    return true;
}

// The field's empty value, for the kinds a cell can hold.
bool Clear(const FieldRef& ref) {
    switch (ref.kind) {
        case FieldKind::Bool:
            return Assign(ref, FieldKind::Bool, false);
        case FieldKind::Int16:
            return Assign(ref, FieldKind::Int16, std::int16_t{0});
        case FieldKind::Int32:
            return Assign(ref, FieldKind::Int32, std::int32_t{0});
        case FieldKind::Int64:
            return Assign(ref, FieldKind::Int64, std::int64_t{0});
        case FieldKind::UInt8:
            return Assign(ref, FieldKind::UInt8, std::uint8_t{0});
        case FieldKind::UInt16:
            return Assign(ref, FieldKind::UInt16, std::uint16_t{0});
        case FieldKind::UInt32:
            return Assign(ref, FieldKind::UInt32, std::uint32_t{0});
        case FieldKind::Float:
            return Assign(ref, FieldKind::Float, 0.0f);
        case FieldKind::Double:
            return Assign(ref, FieldKind::Double, 0.0);
        case FieldKind::String:
            return Assign(ref, FieldKind::String, std::string());
        default:
            return false;
    }
}

}  // namespace

void ExcelHelper::ResetStatics() {
    fieldRow = 1;
    fieldCol = 0;
    ignoreRow = {0, 1, 2};
}

std::map<std::string, std::int32_t> ExcelHelper::GetFieldLocal(const std::string& className,
                                                               const ExcelSheet& dc) {
    std::map<std::string, std::int32_t> columns;
    const RecordType* type = AssemblyTool::SearchType(className);
    if (!type || fieldRow < 0 || static_cast<std::size_t>(fieldRow) >= dc.size()) return columns;
    const std::vector<FieldInfo> fields = type->AllFields();
    const auto& header = dc[static_cast<std::size_t>(fieldRow)];
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (!header[c]) continue;
        const std::string name =
            header[c]->find(':') != std::string::npos ? Part(*header[c], fieldCol) : *header[c];
        for (const FieldInfo& f : fields)
            if (f.name == name) columns[f.name] = static_cast<std::int32_t>(c);
    }
    return columns;
}

bool ExcelHelper::CheckNullRow(const std::vector<FieldInfo>& fields,
                               const std::map<std::string, std::int32_t>& fieldDic, const ExcelSheet& dc,
                               std::int32_t row) {
    for (const FieldInfo& f : fields) {
        auto column = fieldDic.find(f.name);
        if (column == fieldDic.end()) continue;
        const ExcelCell* cell = CellAt(dc, row, column->second);
        if (cell && *cell && !(*cell)->empty()) return false;
    }
    return true;
}

void ExcelHelper::SetRowData(const std::string& fieldTypeName, RecordObject t, const std::string& item,
                             const ExcelCell& objVal) {
    if (!t) {
        engine::Log::Error("ExcelHelper: no object to set " + item + " on");
        return;
    }
    const FieldRef ref = t.type->FindField(t.ptr, item);
    if (!ref.ptr) {
        engine::Log::Error("ExcelHelper: " + t.type->Name() + " has no field " + item);
        return;
    }
    const std::string text = objVal.value_or(std::string());
    bool done = false;
    bool parsed = true;
    if (fieldTypeName == "Int32") {
        const auto v = objVal ? NumberText::ParseInt32(text) : std::optional<std::int32_t>(0);
        parsed = v.has_value();
        done = parsed && Assign(ref, FieldKind::Int32, *v);
    } else if (fieldTypeName == "Float" || fieldTypeName == "Single") {
        const auto v = objVal ? NumberText::ParseFloat(text) : std::optional<float>(0.0f);
        parsed = v.has_value();
        done = parsed && Assign(ref, FieldKind::Float, *v);
    } else if (fieldTypeName == "Double") {
        const auto v = objVal ? NumberText::ParseDouble(text) : std::optional<double>(0.0);
        parsed = v.has_value();
        done = parsed && Assign(ref, FieldKind::Double, *v);
    } else if (fieldTypeName == "Boolean") {
        done = Assign(ref, FieldKind::Bool, text == "1");
    } else if (fieldTypeName == "DBNull") {
        done = Clear(ref);
    } else if (fieldTypeName == "String") {
        done = Assign(ref, FieldKind::String, text);
    } else {
        if (!objVal) {
            engine::Log::Info("没有设置: " + item);
            return;
        }
        done = Assign(ref, FieldKind::String, text);
    }
    if (!parsed)
        engine::Log::Error("ExcelHelper: \"" + text + "\" is not a " + fieldTypeName + " for " + item);
    else if (!done)
        engine::Log::Error("ExcelHelper: the field " + item + " of " + t.type->Name() + " is not a " +
                           fieldTypeName);
}

}  // namespace Corvane
