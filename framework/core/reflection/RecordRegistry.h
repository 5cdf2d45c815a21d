#pragma once
// The registry of declared record types, by full and by plain name. Filled
// at start-up by one CORVANE_RECORD declaration per type (beside the type,
// in its namespace):
//
//   CORVANE_RECORD(ItemBase)                       // no base record
//   CORVANE_RECORD_DERIVED(UHPComponent, UComponent)

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/core/reflection/RecordType.h"

namespace Corvane {

class RecordRegistry {
public:
    template <class T, class Base = void>
    static const RecordType& Register();

    // By full name ("Corvane::ItemBase" or "Corvane.ItemBase").
    static const RecordType* FindByFullName(const std::string& fullName);
    // By plain name ("ItemBase"); the first registered of that name.
    static const RecordType* FindByName(const std::string& name);
    // By the C++ type (the dynamic type of a polymorphic record).
    static const RecordType* FindByType(std::type_index type);
    static std::vector<const RecordType*> All();

private:
    static const RecordType& Add(std::unique_ptr<RecordType> type);
    static std::string Demangle(const char* mangled);
};

template <class T>
const RecordType& RecordOf() {
    return CorvaneRecordOf(static_cast<T*>(nullptr));
}

template <class T, class Base>
const RecordType& RecordRegistry::Register() {
    const RecordType* base = nullptr;
    if constexpr (!std::is_void_v<Base>) base = &RecordOf<Base>();
    RecordType::Ops ops{
        [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
        [](void* obj, RecordFieldVisitor& v) {
            RecordFields f(v);
            static_cast<T*>(obj)->Fields(f);
        },
        [](void* slot) { return std::static_pointer_cast<void>(*static_cast<std::shared_ptr<T>*>(slot)); },
        [](void* slot, std::shared_ptr<void> obj) {
            *static_cast<std::shared_ptr<T>*>(slot) = std::static_pointer_cast<T>(std::move(obj));
        },
        [](void* obj) -> void* {
            if constexpr (std::is_void_v<Base>)
                return obj;
            else
                return static_cast<Base*>(static_cast<T*>(obj));
        },
    };
    return Add(std::make_unique<RecordType>(Demangle(typeid(T).name()), typeid(T), base, ops));
}

// The object as its runtime record type: for a polymorphic record its
// most derived declared type, else T.
template <class T>
RecordObject ObjectOf(T& obj) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const RecordType* dynamicType = RecordRegistry::FindByType(typeid(obj)))
            return RecordObject{dynamicType, dynamic_cast<void*>(&obj)};
    }
    return RecordObject{&RecordOf<T>(), &obj};
}

}  // namespace Corvane

#define CORVANE_RECORD_DERIVED(Type, Base)                                                            \
    inline const ::Corvane::RecordType& CorvaneRecordOf(Type*) {                                      \
        static const ::Corvane::RecordType& type = ::Corvane::RecordRegistry::Register<Type, Base>(); \
        return type;                                                                                  \
    }                                                                                                 \
    inline const bool corvaneRecordDeclared_##Type = (CorvaneRecordOf(static_cast<Type*>(nullptr)), true);

#define CORVANE_RECORD(Type) CORVANE_RECORD_DERIVED(Type, void)
