/*
 * Compares two records field by field, writes loosely typed values into fields, and gathers the
 * fields of a type and its bases. A write goes through SetFieldValue, which picks a conversion by
 * the field type's name and hands the result to FieldValue::Store last, so a failed conversion
 * leaves the field as it was. A comparison sends a Comparer over one record, looks up each field
 * by name in the other, and comes back into IsEquality for nested records.
 */
#include "framework/core/reflection/RefTools.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/TextTools.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

std::string TypeNameForConversion(const FieldRef& f) {
    if (f.kind == FieldKind::List && !f.list->isArray) return FieldTypeName(f.list->prototype());
    return FieldTypeName(f);
}

std::int64_t ToInteger(const LooseValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) {
        // NaN and the infinities are refused first because casting them to an integer is
        // undefined.
        if (!std::isfinite(*d)) throw FormatError(NumberText::Format(*d) + " is not an integer");
        return static_cast<std::int64_t>(std::nearbyint(*d));
    }
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (const auto* s = std::get_if<std::string>(&v)) return NumberText::ToInt32(*s);
    return 0;
}

double ToReal(const LooseValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (const auto* s = std::get_if<std::string>(&v)) return NumberText::ToDouble(*s);
    return 0.0;
}

// Text must be "true" or "false" in any letter case, so "1" throws, while a number is true unless
// it equals zero: 0.5 and NaN both give true.
bool ToBool(const LooseValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* s = std::get_if<std::string>(&v)) {
        const std::string lower = engine::ToLower(*s);
        if (lower == "true") return true;
        if (lower == "false") return false;
        throw FormatError("'" + *s + "' is not a Boolean");
    }
    return ToReal(v) != 0.0;
}

class Comparer : public RecordFieldVisitor {
public:
    explicit Comparer(void* other, const RecordType& type) : type_(type), other_(other) {}
    void Field(const char* name, const FieldRef& ref) override {
        // A mismatch is final: later fields return here, so they cannot set equal back to true.
        if (!equal) return;
        const FieldRef theirs = type_.FindField(other_, name);
        equal = Same(ref, theirs);
    }
    static bool Same(const FieldRef& a, const FieldRef& b) {
        switch (a.kind) {
            case FieldKind::Vector3:
                return *static_cast<engine::Vector3*>(a.ptr) == *static_cast<engine::Vector3*>(b.ptr);
            case FieldKind::Record:
                return RefTools::IsEquality(*a.record, a.ptr, b.ptr);
            // Comparing the pointers instead of what they point to keeps a cycle of references
            // from recursing without end.
            case FieldKind::RecordRef:
                return a.record->GetRef(a.ptr) == b.record->GetRef(b.ptr);
            case FieldKind::List: {
                const std::size_t n = a.list->size(a.ptr);
                if (n != b.list->size(b.ptr)) return false;
                for (std::size_t i = 0; i < n; ++i)
                    if (!Same(a.list->at(a.ptr, i), b.list->at(b.ptr, i))) return false;
                return true;
            }
            // Entries are paired by position, so both maps must yield their keys in the same order
            // to match.
            case FieldKind::Dictionary: {
                const auto x = a.map->entries(a.ptr);
                const auto y = b.map->entries(b.ptr);
                if (x.size() != y.size()) return false;
                for (std::size_t i = 0; i < x.size(); ++i)
                    if (x[i].first != y[i].first || !Same(x[i].second, y[i].second)) return false;
                return true;
            }
            default:
                return FieldValue::Read(a) == FieldValue::Read(b);
        }
    }
    bool equal = true;

private:
    const RecordType& type_;
    void* other_;
};

}  // namespace

std::vector<FieldInfo> RefTools::GetFieldParentAry(const RecordType& type, const RecordType* stop) {
    std::vector<FieldInfo> out;
    // With stop null or absent from the chain the walk runs to the root type; with stop equal to
    // type the result is empty.
    for (const RecordType* t = &type; t && t != stop; t = t->BaseType()) {
        const auto& own = t->OwnFields();
        out.insert(out.end(), own.begin(), own.end());
    }
    return out;
}

void RefTools::SetFieldValue(const FieldInfo& field, RecordObject target, const LooseValue& value) {
    const FieldRef ref = target.type->FindField(target.ptr, field.name);
    if (!ref.ptr) throw std::invalid_argument(target.type->Name() + " has no field " + field.name);
    SetFieldValue(ref, value);
}

void RefTools::SetFieldValue(const FieldRef& field, const LooseValue& value) {
    const std::string name = TypeNameForConversion(field);
    LooseValue converted;
    if (name == "Int32") {
        const std::int64_t i = ToInteger(value);
        // The check is made on 64 bits before the value is stored, so 2147483648 throws instead of
        // wrapping to a negative number.
        if (i < INT32_MIN || i > INT32_MAX) throw FormatError(std::to_string(i) + " is not an Int32");
        converted = i;
    } else if (name == "Float" || name == "Single") {
        // Passing through float drops the digits a float cannot hold, so 0.1 arrives as about
        // 0.100000001.
        converted = static_cast<double>(static_cast<float>(ToReal(value)));
    } else if (name == "Double") {
        converted = ToReal(value);
    } else if (name == "Boolean") {
        converted = ToBool(value);
    } else if (name == "String" || name == "Nullable`1") {
        converted = FieldValue::Text(value);
    } else {
        throw std::invalid_argument("不存在的常用类型" + name);
    }
    FieldValue::Store(field, converted);
}

bool RefTools::IsEquality(const RecordType& type, void* a, void* b) {
    Comparer comparer(b, type);
    type.Visit(a, comparer);
    return comparer.equal;
}

}  // namespace Corvane
