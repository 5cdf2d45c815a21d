#pragma once
// Reading and setting the fields of a declared record by name. Lookups
// start from the object's runtime record type. Static fields, properties
// and methods are not reachable from data.

#include <optional>
#include <string>

#include "framework/core/reflection/FieldValue.h"
#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class RefStatic {
public:
    // The field of that name in the object's type (with parentSearch also in
    // its base types, nearest first); a null FieldRef when there is none.
    static FieldRef SearchField(RecordObject t, const std::string& name, bool parentSearch);
    static FieldRef RefField(RecordObject t, const std::string& name, bool searchUp) {
        return SearchField(t, name, searchUp);
    }
    // A scalar field's value; none when there is no such field.
    static std::optional<LooseValue> RefGetFieldVal(RecordObject t, const std::string& name, bool searchUp);
    // Sets the field if it exists (std::invalid_argument for a value of
    // another kind); returns the field, or a null FieldRef.
    static FieldRef RefSetFieldVal(RecordObject t, const std::string& name, const LooseValue& val,
                                   bool searchUp);
};

}  // namespace Corvane
