#pragma once
// Loose values (the framework's "object" for single values) and the
// reading, writing and printing of declared fields with them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "framework/core/reflection/FieldRef.h"

namespace Corvane {

// None, a bool, an integer, a number or a text.
using LooseValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

class FieldValue {
public:
    // The value's text (empty for none; True/False for bools).
    static std::string Text(const LooseValue& value);
    // The field's value as text: scalars in their default form, a Vector3
    // as "(x, y, z)", a record by its type name, an empty reference empty, a
    // list or a map by its type name.
    static std::string Text(const FieldRef& field);
    // A scalar field's value; none for records, references and lists.
    static std::optional<LooseValue> Read(const FieldRef& field);
    // Stores a value of the field's own kind (integers within range,
    // numbers into float fields); std::invalid_argument otherwise.
    static void Store(const FieldRef& field, const LooseValue& value);
};

}  // namespace Corvane
