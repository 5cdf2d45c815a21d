#pragma once
// One field of an object snapshot: the field's name and its value.

#include <any>
#include <string>

namespace Corvane {

struct MapJsonField {
    std::string field;
    // The field's value in its own C++ type (std::int32_t, float,
    // std::string, ...); a shared reference as std::shared_ptr<void>, empty
    // for a null one; a nested record, list or map by value as its
    // MapJsonObjectValue.
    std::any value;
};

// The stand-in value of a field that is neither a scalar nor a reference.
struct MapJsonObjectValue {
    std::string typeName;
};

}  // namespace Corvane
