#include "framework/tools/tables/MapJsonKeyValue.h"

#include <cstdint>
#include <functional>

#include "engine/core/Log.h"
#include "framework/core/reflection/AssemblyTool.h"
#include "framework/core/reflection/FieldValue.h"
#include "framework/core/reflection/RefTools.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

// Calls a function with every field of an object, base fields first.
class EachField : public RecordFieldVisitor {
public:
    explicit EachField(std::function<void(const char*, const FieldRef&)> f) : f_(std::move(f)) {}
    void Field(const char* name, const FieldRef& ref) override { f_(name, ref); }

private:
    std::function<void(const char*, const FieldRef&)> f_;
};

template <class T>
std::any ValueOf(const FieldRef& ref) {
    return *static_cast<T*>(ref.ptr);
}

std::any Snapshot(const FieldRef& ref) {
    switch (ref.kind) {
        case FieldKind::Bool:
            return ValueOf<bool>(ref);
        case FieldKind::Int16:
            return ValueOf<std::int16_t>(ref);
        case FieldKind::Int32:
            return ValueOf<std::int32_t>(ref);
        case FieldKind::Int64:
            return ValueOf<std::int64_t>(ref);
        case FieldKind::UInt8:
            return ValueOf<std::uint8_t>(ref);
        case FieldKind::UInt16:
            return ValueOf<std::uint16_t>(ref);
        case FieldKind::UInt32:
            return ValueOf<std::uint32_t>(ref);
        case FieldKind::Float:
            return ValueOf<float>(ref);
        case FieldKind::Double:
            return ValueOf<double>(ref);
        case FieldKind::String:
            return ValueOf<std::string>(ref);
        case FieldKind::Vector3:
            return ValueOf<engine::Vector3>(ref);
        case FieldKind::RecordRef:
            if (auto shared = ref.record->GetRef(ref.ptr)) return shared;
            return {};
        default:
            return MapJsonObjectValue{FieldTypeName(ref)};
    }
}

// The value as the reflection tools take it; none for values that are not
// scalars.
LooseValue Loose(const std::any& v) {
    if (const auto* b = std::any_cast<bool>(&v)) return *b;
    if (const auto* i = std::any_cast<std::int16_t>(&v)) return std::int64_t{*i};
    if (const auto* i = std::any_cast<std::int32_t>(&v)) return std::int64_t{*i};
    if (const auto* i = std::any_cast<std::int64_t>(&v)) return *i;
    if (const auto* i = std::any_cast<std::uint8_t>(&v)) return std::int64_t{*i};
    if (const auto* i = std::any_cast<std::uint16_t>(&v)) return std::int64_t{*i};
    if (const auto* i = std::any_cast<std::uint32_t>(&v)) return std::int64_t{*i};
    if (const auto* f = std::any_cast<float>(&v)) return double{*f};
    if (const auto* d = std::any_cast<double>(&v)) return *d;
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    return std::monostate{};
}

// The value's text on a snapshot line; nothing for values that are neither
// numbers nor texts.
std::string ValueText(const std::any& v) {
    if (!v.has_value()) return "null";
    if (const auto* i = std::any_cast<std::int16_t>(&v)) return std::to_string(*i);
    if (const auto* i = std::any_cast<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* i = std::any_cast<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::any_cast<float>(&v)) return NumberText::Format(*f);
    if (const auto* d = std::any_cast<double>(&v)) return NumberText::Format(*d);
    if (const auto* s = std::any_cast<std::string>(&v)) return '"' + *s + '"';
    return {};
}

std::string DottedName(const std::string& fullName) {
    std::string out;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        if (fullName.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += fullName[i];
        }
    }
    return out;
}

}  // namespace

MapJsonKeyValue& MapJsonKeyValue::AssignIn(RecordObject o) {
    Clear();
    if (!o) {
        engine::Log::Error("MapJsonKeyValue.AssignIn: no object to take a snapshot of");
        return *this;
    }
    className = DottedName(o.type->FullName());
    EachField collect([&](const char* name, const FieldRef& ref) {
        fields.push_back({name, Snapshot(ref)});
    });
    o.type->Visit(o.ptr, collect);
    return *this;
}

MapJsonObject MapJsonKeyValue::AssignOut() const {
    if (className.empty()) return {};
    const RecordType* type = AssemblyTool::SearchType(className);
    if (!type) {
        engine::Log::Errorf("MapJsonKeyValue.AssignOut: no class {}", className);
        return {};
    }
    MapJsonObject out{type, type->Create()};
    EachField assign([&](const char* name, const FieldRef& ref) {
        for (const MapJsonField& entry : fields) {
            if (entry.field != name) continue;
            RefTools::SetFieldValue(ref, Loose(entry.value));
            return;
        }
    });
    type->Visit(out.object.get(), assign);
    return out;
}

void MapJsonKeyValue::Clear() {
    className.clear();
    fields.clear();
}

std::string MapJsonKeyValue::ToString() const {
    std::string lines = "\"className\":\"" + className + '"' + (fields.empty() ? "" : ",") + '\n';
    for (std::size_t i = 0; i < fields.size(); ++i)
        lines += '"' + fields[i].field + "\":" + ValueText(fields[i].value) +
                 (i + 1 < fields.size() ? "," : "") + '\n';
    return '{' + lines + '}';
}

}  // namespace Corvane
