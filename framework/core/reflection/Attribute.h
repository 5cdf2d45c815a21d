#pragma once
// Markers attached to declared record types and their fields. A marker is a
// default-constructible class derived from Attribute; a type declares its
// own and its fields' markers in its Members declaration (RecordMembers.h):
//
//   m.Marker<Serializable>().FieldMarkers<NonSerialized>("cache");

#include <memory>
#include <type_traits>
#include <vector>

namespace Corvane {

class Attribute {
public:
    virtual ~Attribute() = default;
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

// One shared list per set of marker types; none for no markers.
template <class... M>
const AttributeList* AttributesOf() {
    static_assert((std::is_base_of_v<Attribute, M> && ...), "a marker derives from Attribute");
    if constexpr (sizeof...(M) == 0) {
        return nullptr;
    } else {
        static const AttributeList list{std::make_shared<const M>()...};
        return &list;
    }
}

// Whether one of the markers is a T (T itself or a class derived from it).
template <class T>
bool HasAttribute(const AttributeList* list) {
    if (!list) return false;
    for (const auto& a : *list)
        if (dynamic_cast<const T*>(a.get())) return true;
    return false;
}

}  // namespace Corvane
