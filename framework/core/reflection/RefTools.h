#pragma once
// Field-level reflection over declared records.

#include <string>
#include <vector>

#include "framework/core/reflection/FieldValue.h"
#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class RefTools {
public:
    // Whether one of the markers declared on the field is a T.
    template <class T>
    static bool IsContainAttribute(const FieldRef& field) {
        return HasAttribute<T>(field.markers);
    }
    template <class T>
    static bool IsContainAttribute(const FieldInfo& field) {
        return IsContainAttribute<T>(field.prototype);
    }
    // Whether one of the markers declared on the type itself (not on a base
    // type) is a T.
    template <class T>
    static bool IsHasAttribute(const RecordType& type) {
        return HasAttribute<T>(&type.Members().markers);
    }
    template <class T>
    static bool IsSubClass(const RecordType& type) {
        return type.IsSubclassOf(RecordOf<T>());
    }
    // The type's own fields, then its base's and so on, stopping before T.
    template <class T>
    static std::vector<FieldInfo> GetFieldParentAry(const RecordType& type) {
        return GetFieldParentAry(type, &RecordOf<T>());
    }
    static std::vector<FieldInfo> GetFieldParentAry(const RecordType& type, const RecordType* stop);

    // Sets the field from a loose value, converted by the field type's name
    // ("Int32", "Single", "Double", "Boolean", "String"; for a list, its
    // element's; an array or a map is none of them). Any other type fails with std::invalid_argument
    // "不存在的常用类型" + name; a text that does not convert with FormatError.
    static void SetFieldValue(const FieldInfo& field, RecordObject target, const LooseValue& value);
    static void SetFieldValue(const FieldRef& field, const LooseValue& value);

    // Field by field: scalars, texts and nested records by value, references
    // by identity.
    template <class T>
    static bool IsEquality(T& a, T& b) {
        return IsEquality(RecordOf<T>(), &a, &b);
    }
    static bool IsEquality(const RecordType& type, void* a, void* b);
};

}  // namespace Corvane
