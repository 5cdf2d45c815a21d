#pragma once
// A flat snapshot of a declared record's fields (class name, then field
// name and value pairs) that can build a new object of the class and print
// itself as JSON-like text for logs and saves.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/reflection/RecordRegistry.h"
#include "framework/tools/tables/MapJsonField.h"

namespace Corvane {

// An object built from a snapshot, with its type.
struct MapJsonObject {
    const RecordType* type = nullptr;
    std::shared_ptr<void> object;
    explicit operator bool() const { return type && object; }
    // The object as a T; null when it is of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        return type == &RecordOf<T>() ? std::static_pointer_cast<T>(object) : nullptr;
    }
};

class MapJsonKeyValue {
public:
    // The class's full name with '.' between namespaces ("Game.Item");
    // empty when cleared.
    std::string className;
    // In the class's field order, base fields first.
    std::vector<MapJsonField> fields;

    // Replaces the snapshot with that of o.
    MapJsonKeyValue& AssignIn(RecordObject o);
    template <class T>
    MapJsonKeyValue& AssignIn(T& o) {
        return AssignIn(ObjectOf(o));
    }
    // A new object of the class, each field set from the first entry of its
    // name (through RefTools::SetFieldValue, whose errors pass through);
    // none when className is empty or names no declared class (logged).
    MapJsonObject AssignOut() const;
    void Clear();
    // "{" then "\"className\":\"...\"" and one "\"name\":value" line per
    // field, comma-separated, each ended by a line end, then "}". Numbers
    // as numbers, texts quoted without escaping, empty values as null;
    // other values leave the line ending after the colon.
    std::string ToString() const;
};

}  // namespace Corvane
