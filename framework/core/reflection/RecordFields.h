#pragma once
// The one declaration of a record's fields. A record type lists its own
// fields (not its base's) once:
//
//   struct VersionInfo {
//       float Version = 0;
//       std::string AssetPath;
//       void Fields(Corvane::RecordFields& v) {
//           v.Field("Version", Version);
//           v.Field("AssetPath", AssetPath);
//       }
//   };
//   CORVANE_RECORD(VersionInfo)
//
// The same pattern as the engine's component field declaration, with a
// visitor of its own: records nest by value, share by std::shared_ptr and
// may form cycles, which the engine's visitor does not carry. The
// serializers, the JSON tool and the reflection tools all read and write
// records through this declaration. Only declared fields can be named from
// data.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Corvane {

class RecordType;

enum class FieldKind {
    Bool,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    Float,
    Double,
    String,
    Vector3,
    Record,     // a record held by value
    RecordRef,  // std::shared_ptr to a record: a nullable, shareable reference
    List,       // std::vector of any of the above
};

struct ListOps;

// A type-erased reference to one field of one object.
struct FieldRef {
    FieldKind kind = FieldKind::Int32;
    void* ptr = nullptr;
    const RecordType* record = nullptr;  // Record, RecordRef
    const ListOps* list = nullptr;       // List
};

// Operations on a std::vector field; elements are FieldRefs again.
struct ListOps {
    std::size_t (*size)(const void* vec);
    void (*resize)(void* vec, std::size_t n);
    FieldRef (*at)(void* vec, std::size_t i);
    FieldRef (*prototype)();  // the element's kind and type, ptr null
};

// The short type name of a field ("Int32", "Single", "String", "List`1", ...).
std::string FieldTypeName(const FieldRef& ref);

class RecordFieldVisitor {
public:
    virtual ~RecordFieldVisitor() = default;
    virtual void Field(const char* name, const FieldRef& ref) = 0;
};

// What a record's Fields function receives.
class RecordFields {
public:
    explicit RecordFields(RecordFieldVisitor& v) : visitor_(v) {}
    template <class T>
    RecordFields& Field(const char* name, T& value);

private:
    RecordFieldVisitor& visitor_;
};

template <class T>
struct FieldTraits;  // defined below for every supported field type

#define CORVANE_SCALAR_FIELD(Type, Kind)                                       \
    template <>                                                                \
    struct FieldTraits<Type> {                                                 \
        static FieldRef Make(Type* p) { return FieldRef{FieldKind::Kind, p}; } \
    };
CORVANE_SCALAR_FIELD(bool, Bool)
CORVANE_SCALAR_FIELD(std::int16_t, Int16)
CORVANE_SCALAR_FIELD(std::int32_t, Int32)
CORVANE_SCALAR_FIELD(std::int64_t, Int64)
CORVANE_SCALAR_FIELD(std::uint8_t, UInt8)
CORVANE_SCALAR_FIELD(std::uint16_t, UInt16)
CORVANE_SCALAR_FIELD(std::uint32_t, UInt32)
CORVANE_SCALAR_FIELD(float, Float)
CORVANE_SCALAR_FIELD(double, Double)
CORVANE_SCALAR_FIELD(std::string, String)
CORVANE_SCALAR_FIELD(engine::Vector3, Vector3)
#undef CORVANE_SCALAR_FIELD

// Records: any type with a CORVANE_RECORD declaration.
template <class T>
concept DeclaredRecord = requires(T* p) {
    { CorvaneRecordOf(p) } -> std::same_as<const RecordType&>;
};

template <DeclaredRecord T>
struct FieldTraits<T> {
    static FieldRef Make(T* p) {
        return FieldRef{FieldKind::Record, p, &CorvaneRecordOf(static_cast<T*>(nullptr))};
    }
};
template <DeclaredRecord T>
struct FieldTraits<std::shared_ptr<T>> {
    static FieldRef Make(std::shared_ptr<T>* p) {
        return FieldRef{FieldKind::RecordRef, p, &CorvaneRecordOf(static_cast<T*>(nullptr))};
    }
};
template <class E>
struct FieldTraits<std::vector<E>> {
    static inline const ListOps ops{
        [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); },
        [](void* v, std::size_t n) { static_cast<std::vector<E>*>(v)->resize(n); },
        [](void* v, std::size_t i) { return FieldTraits<E>::Make(&(*static_cast<std::vector<E>*>(v))[i]); },
        [] {
            FieldRef r = FieldTraits<E>::Make(nullptr);
            return r;
        },
    };
    static FieldRef Make(std::vector<E>* p) {
        FieldRef r{FieldKind::List, p};
        r.list = &ops;
        return r;
    }
};

template <class T>
RecordFields& RecordFields::Field(const char* name, T& value) {
    visitor_.Field(name, FieldTraits<T>::Make(&value));
    return *this;
}

}  // namespace Corvane
