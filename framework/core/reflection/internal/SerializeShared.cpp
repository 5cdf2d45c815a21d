#include "framework/core/reflection/internal/SerializeShared.h"

#include "framework/core/reflection/SerializeMa.h"
#include "framework/core/text/FormatError.h"

namespace Corvane::serialize_detail {

void Resize(const FieldRef& list, std::size_t n) {
    if (list.list->isArray && n != list.list->size(list.ptr))
        throw SerializeError("an array of " + std::to_string(list.list->size(list.ptr)) +
                             " elements cannot hold " + std::to_string(n));
    list.list->resize(list.ptr, n);
}

FieldRef Insert(const FieldRef& map, const std::string& key) {
    try {
        return map.map->insert(map.ptr, key);
    } catch (const FormatError& e) {
        throw SerializeError(e.what());
    }
}

}  // namespace Corvane::serialize_detail
