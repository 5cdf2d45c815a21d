#pragma once
// The reflection's view of a record's fields: each field as a type-erased
// reference (FieldRef) of one kind. A record declares its fields once, the
// engine's way (engine/core/FieldVisitor.h), in its own Fields (not its
// base's):
//
//   struct VersionInfo {
//       float Version = 0;
//       std::string AssetPath;
//       void Fields(engine::FieldVisitor& v) {
//           v.Field("Version", Version);
//           v.Field("AssetPath", AssetPath);
//       }
//   };
//   CORVANE_RECORD(VersionInfo)
//
// Beyond the engine's own field types, records may hold narrow and unsigned
// integers, other records by value or shared (std::shared_ptr, cycles
// allowed), std::vector, std::array and std::map of these: this header
// describes them to the engine's visitor (engine::FieldType). The
// serializers, the JSON tool and the reflection tools read and write
// records through RecordFieldVisitor, which an adapter feeds from the
// declaration. Only declared fields can be named from data.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Math.h"
#include "framework/core/reflection/Attribute.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"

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
    Record,      // a record held by value
    RecordRef,   // std::shared_ptr to a record: a nullable, shareable reference
    List,        // std::vector or std::array of any of the above
    Dictionary,  // std::map from texts or integers to any of the above
};

struct ListOps;
struct MapOps;

// A type-erased reference to one field of one object.
struct FieldRef {
    FieldKind kind = FieldKind::Int32;
    void* ptr = nullptr;
    const RecordType* record = nullptr;  // Record, RecordRef
    const ListOps* list = nullptr;       // List
    const MapOps* map = nullptr;         // Dictionary
    const AttributeList* markers = nullptr;
};

// Operations on a std::vector or std::array field; elements are FieldRefs
// again.
struct ListOps {
    bool isArray;  // a std::array: resize fails for any other length
    std::size_t (*size)(const void* vec);
    void (*resize)(void* vec, std::size_t n);
    FieldRef (*at)(void* vec, std::size_t i);
    FieldRef (*prototype)();  // the element's kind and type, ptr null
};

// Operations on a std::map field. Keys are handled as their text.
struct MapOps {
    std::size_t (*size)(const void* map);
    // Each key's text and its value, in key order.
    std::vector<std::pair<std::string, FieldRef>> (*entries)(void* map);
    void (*clear)(void* map);
    // The value of that key, added if missing; FormatError for a text that
    // is not a key of the map's key type.
    FieldRef (*insert)(void* map, const std::string& key);
    FieldRef (*prototype)();  // the value's kind and type, ptr null
};

// The short type name of a field ("Int32", "Single", "String", "List`1",
// "Int32[]", "Dictionary`2", ...).
std::string FieldTypeName(const FieldRef& ref);

class RecordFieldVisitor {
public:
    virtual ~RecordFieldVisitor() = default;
    virtual void Field(const char* name, const FieldRef& ref) = 0;
};

template <class T>
struct FieldTraits;  // defined below for every supported field type

// A type the reflection can reach as a field.
template <class T>
concept ReflectedField = requires(T* p) {
    { FieldTraits<T>::Make(p) } -> std::same_as<FieldRef>;
};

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
template <ReflectedField E>
struct FieldTraits<std::vector<E>> {
    static inline const ListOps ops{
        false,
        [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); },
        [](void* v, std::size_t n) { static_cast<std::vector<E>*>(v)->resize(n); },
        [](void* v, std::size_t i) { return FieldTraits<E>::Make(&(*static_cast<std::vector<E>*>(v))[i]); },
        [] { return FieldTraits<E>::Make(nullptr); },
    };
    static FieldRef Make(std::vector<E>* p) {
        FieldRef r{FieldKind::List, p};
        r.list = &ops;
        return r;
    }
};
template <ReflectedField E, std::size_t N>
struct FieldTraits<std::array<E, N>> {
    static inline const ListOps ops{
        true,
        [](const void*) { return N; },
        [](void*, std::size_t n) {
            if (n != N)
                throw std::invalid_argument("an array of " + std::to_string(N) + " elements cannot hold " +
                                            std::to_string(n));
        },
        [](void* v, std::size_t i) { return FieldTraits<E>::Make(&(*static_cast<std::array<E, N>*>(v))[i]); },
        [] { return FieldTraits<E>::Make(nullptr); },
    };
    static FieldRef Make(std::array<E, N>* p) {
        FieldRef r{FieldKind::List, p};
        r.list = &ops;
        return r;
    }
};

template <class K>
concept MapKey = std::same_as<K, std::string> ||(std::integral<K> && !std::same_as<K, bool>);

template <MapKey K, ReflectedField V>
struct FieldTraits<std::map<K, V>> {
    using Map = std::map<K, V>;
    static std::string KeyText(const K& k) {
        if constexpr (std::same_as<K, std::string>)
            return k;
        else
            return std::to_string(k);
    }
    static K KeyOf(const std::string& text) {
        if constexpr (std::same_as<K, std::string>) {
            return text;
        } else {
            const auto v = NumberText::ParseInt64(text);
            if (!v || !std::in_range<K>(*v)) throw FormatError("'" + text + "' is not a key of this map");
            return static_cast<K>(*v);
        }
    }
    static inline const MapOps ops{
        [](const void* m) { return static_cast<const Map*>(m)->size(); },
        [](void* m) {
            std::vector<std::pair<std::string, FieldRef>> out;
            for (auto& [k, v] : *static_cast<Map*>(m)) out.emplace_back(KeyText(k), FieldTraits<V>::Make(&v));
            return out;
        },
        [](void* m) { static_cast<Map*>(m)->clear(); },
        [](void* m, const std::string& key) {
            return FieldTraits<V>::Make(&(*static_cast<Map*>(m))[KeyOf(key)]);
        },
        [] { return FieldTraits<V>::Make(nullptr); },
    };
    static FieldRef Make(Map* p) {
        FieldRef r{FieldKind::Dictionary, p};
        r.map = &ops;
        return r;
    }
};

// A field as the engine's visitor hands it to the reflection's adapter.
struct DescribedField : engine::OtherField {
    explicit DescribedField(FieldRef r) : ref(r) {}
    FieldRef ref;
};

}  // namespace Corvane

// The field types the engine's visitor does not name itself.
template <Corvane::ReflectedField T>
struct engine::FieldType<T> {
    static Corvane::DescribedField Describe(T& value) {
        return Corvane::DescribedField(Corvane::FieldTraits<T>::Make(&value));
    }
};
