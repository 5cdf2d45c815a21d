/*
 * Converts between type-erased fields and loose values, which carry nothing, a bool, a 64-bit
 * integer, a double or a text. Read widens a scalar field into a loose value; Store checks the
 * value's kind, and for integers the range, before writing it back. The Text overloads give
 * display text, and the one for fields falls back on Read for kinds without a form of their own.
 * Reading or storing a value goes through the field's ptr, so a prototype reference, whose ptr is
 * null, cannot be used for that.
 */
#include "framework/core/reflection/FieldValue.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/reflection/RecordType.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

// Writes only after both bounds hold, so a refused value leaves the field as it was. For a UInt8
// field, 300 fails the upper bound of 255 and -1 the lower bound of 0.
template <class T>
void StoreInteger(const FieldRef& f, const LooseValue& v) {
    const auto* i = std::get_if<std::int64_t>(&v);
    // Takes only the integer alternative: a double is refused even when it is whole, such as 3.0.
    if (!i) throw std::invalid_argument("an integer field gets " + FieldValue::Text(v));
    // The upper bound is compared as unsigned, and only for positive values: -1 cast to unsigned
    // would become the largest 64-bit number and be refused by an Int16 field that can hold it.
    if (*i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (*i > 0 &&
         static_cast<std::uint64_t>(*i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        throw std::invalid_argument(std::to_string(*i) + " does not fit a " + FieldTypeName(f) + " field");
    *static_cast<T*>(f.ptr) = static_cast<T>(*i);
}

// Number fields also accept integers; beyond 2^53 in magnitude the conversion to double may round.
double AsNumber(const LooseValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    throw std::invalid_argument("a number field gets " + FieldValue::Text(v));
}

}  // namespace

std::string FieldValue::Text(const LooseValue& value) {
    struct {
        // Nothing and an empty string both give empty text, so the text alone cannot tell them
        // apart.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return NumberText::Format(d); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, value);
}

std::string FieldValue::Text(const FieldRef& f) {
    switch (f.kind) {
        case FieldKind::Float:
            // Passed on as a float; by way of Read it would be a double, in which 0.1f is about
            // 0.100000001.
            return NumberText::Format(*static_cast<float*>(f.ptr));
        case FieldKind::Vector3: {
            const auto& v = *static_cast<engine::Vector3*>(f.ptr);
            // One decimal each, as in (1.0, 2.5, 0.0), so the text is for display and cannot
            // restore the exact vector.
            return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
        }
        case FieldKind::Record:
            return f.record->FullName();
        case FieldKind::RecordRef:
            // An empty reference gives empty text, a set one the name of its type.
            return f.record->GetRef(f.ptr) ? f.record->FullName() : std::string();
        case FieldKind::List:
        case FieldKind::Dictionary:
            return FieldTypeName(f);
        default:
            // The kinds that get here are Bool, the integers, Double and String, and Read has a
            // value for each. A new kind needs a case here or in Read, or this would dereference
            // an empty optional.
            return Text(*Read(f));
    }
}

// Every integer kind fits the 64-bit alternative, up to 4294967295 for UInt32. Vectors, records
// and collections give nullopt.
std::optional<LooseValue> FieldValue::Read(const FieldRef& f) {
    switch (f.kind) {
        case FieldKind::Bool:
            return *static_cast<bool*>(f.ptr);
        case FieldKind::Int16:
            return std::int64_t{*static_cast<std::int16_t*>(f.ptr)};
        case FieldKind::Int32:
            return std::int64_t{*static_cast<std::int32_t*>(f.ptr)};
        case FieldKind::Int64:
            return *static_cast<std::int64_t*>(f.ptr);
        case FieldKind::UInt8:
            return std::int64_t{*static_cast<std::uint8_t*>(f.ptr)};
        case FieldKind::UInt16:
            return std::int64_t{*static_cast<std::uint16_t*>(f.ptr)};
        case FieldKind::UInt32:
            return std::int64_t{*static_cast<std::uint32_t*>(f.ptr)};
        case FieldKind::Float:
            return double{*static_cast<float*>(f.ptr)};
        case FieldKind::Double:
            return *static_cast<double*>(f.ptr);
        case FieldKind::String:
            return *static_cast<std::string*>(f.ptr);
        default:
            return std::nullopt;
    }
}

// Each case throws before it assigns, so a value of the wrong kind leaves the field unchanged.
void FieldValue::Store(const FieldRef& f, const LooseValue& v) {
    switch (f.kind) {
        case FieldKind::Bool:
            if (!std::holds_alternative<bool>(v))
                throw std::invalid_argument("a Boolean field gets " + Text(v));
            *static_cast<bool*>(f.ptr) = std::get<bool>(v);
            return;
        case FieldKind::Int16:
            return StoreInteger<std::int16_t>(f, v);
        case FieldKind::Int32:
            return StoreInteger<std::int32_t>(f, v);
        case FieldKind::Int64:
            return StoreInteger<std::int64_t>(f, v);
        case FieldKind::UInt8:
            return StoreInteger<std::uint8_t>(f, v);
        case FieldKind::UInt16:
            return StoreInteger<std::uint16_t>(f, v);
        case FieldKind::UInt32:
            return StoreInteger<std::uint32_t>(f, v);
        // The double is rounded to float, so a stored 0.1 does not read back as exactly 0.1.
        case FieldKind::Float:
            *static_cast<float*>(f.ptr) = static_cast<float>(AsNumber(v));
            return;
        case FieldKind::Double:
            *static_cast<double*>(f.ptr) = AsNumber(v);
            return;
        case FieldKind::String:
            // Only a String field accepts nothing, and becomes empty; the other kinds throw.
            if (std::holds_alternative<std::monostate>(v)) {
                static_cast<std::string*>(f.ptr)->clear();
                return;
            }
            if (!std::holds_alternative<std::string>(v))
                throw std::invalid_argument("a String field gets " + Text(v));
            *static_cast<std::string*>(f.ptr) = std::get<std::string>(v);
            return;
        default:
            throw std::invalid_argument("a " + FieldTypeName(f) + " field cannot hold " + Text(v));
    }
}

}  // namespace Corvane
