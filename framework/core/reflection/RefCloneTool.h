#pragma once
// Copies an object field by field into another declared record type, by
// field name. Referenced objects are copied deep, each one once: shared and
// cyclic references are kept shared and cyclic in the copy.

#include <memory>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class RefCloneTool {
public:
    template <class T, class S>
    static std::shared_ptr<T> CloneClass(S& source) {
        auto target = std::make_shared<T>();
        const RecordObject from = ObjectOf(source);
        CloneWork(*from.type, RecordOf<T>(), from.ptr, target);
        return target;
    }

    // Every field of the source type goes to the target's field of the same
    // name ("name 没找到" on standard output when there is none). A field
    // whose kinds do not fit fails with std::invalid_argument.
    static void CloneWork(const RecordType& sourceType, const RecordType& targetType, void* source,
                          const std::shared_ptr<void>& target);
    static void CloneWork(const RecordType& sourceType, const RecordType& targetType, void* source,
                          void* target);
};

}  // namespace Corvane
