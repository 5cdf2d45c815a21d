#pragma once
// Reading and setting the fields and properties of a declared record by
// name, and calling its methods by name. Lookups start from the object's
// runtime record type; only the members its type declares are reachable.

#include <optional>
#include <string>
#include <vector>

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

    // The non-public static field of that name in the object's own type
    // (searchUp has no effect; public static fields are not found); a null
    // FieldRef when there is none.
    static FieldRef RefStaticField(RecordObject t, const std::string& name, bool searchUp);
    static FieldRef RefSetStaticFieldVal(RecordObject t, const std::string& name, const LooseValue& val,
                                         bool searchUp);
    // Sets the public property of that name (in the object's type or a base
    // type) if it exists; std::invalid_argument for a read-only property.
    // Returns the property or none.
    static const PropertyInfo* RefSetPropertyVal(RecordObject t, const std::string& name,
                                                 const LooseValue& val);
    // Calls the declared method of that name (in the object's type or a base
    // type) with the arguments; its result, or none when there is no such
    // method or it has no result.
    static LooseValue RefExecuteMethod(RecordObject t, const std::string& name,
                                       const std::vector<LooseValue>& parameters);
};

}  // namespace Corvane
