#pragma once
// The registry of declared record types, by full and by plain name, and
// of the modules they belong to. Filled at start-up by one CORVANE_RECORD
// declaration per type (beside the type, in its namespace):
//
//   CORVANE_RECORD(ItemBase)                       // no base record
//   CORVANE_RECORD_DERIVED(UHPComponent, UComponent)
//   CORVANE_MODULE_RECORD("Game", LevelRow)        // a type of another module
//   CORVANE_MODULE_RECORD_DERIVED("Game", BossRow, LevelRow)
//
// CORVANE_RECORD puts the type in the framework's own module.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/core/reflection/RecordModule.h"
#include "framework/core/reflection/RecordType.h"

namespace Corvane {

class RecordRegistry {
public:
    template <class T, class Base = void>
    static const RecordType& Register(const char* module);

    // By full name ("Corvane::ItemBase" or "Corvane.ItemBase").
    static const RecordType* FindByFullName(const std::string& fullName);
    // By plain name ("ItemBase"); the first registered of that name.
    static const RecordType* FindByName(const std::string& name);
    // By the C++ type (the dynamic type of a polymorphic record).
    static const RecordType* FindByType(std::type_index type);
    static std::vector<const RecordType*> All();
    // Every module, in the order its first type was declared.
    static std::vector<const RecordModule*> Modules();
    static const RecordModule* FindModule(const std::string& name);

private:
    static const RecordType& Add(std::unique_ptr<RecordType> type);
    static std::string Demangle(const char* mangled);
};

template <class T>
const RecordType& RecordOf() {
    return CorvaneRecordOf(static_cast<T*>(nullptr));
}

template <class T, class Base>
const RecordType& RecordRegistry::Register(const char* module) {
    const RecordType* base = nullptr;
    if constexpr (!std::is_void_v<Base>) base = &RecordOf<Base>();
    RecordType::Ops ops{
        [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
        [](void* obj, engine::FieldVisitor& v) { static_cast<T*>(obj)->Fields(v); },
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
        sizeof(T),
    };
    TypeMembers members;
    if constexpr (requires(RecordMembers<T> & m) { T::Members(m); }) {
        RecordMembers<T> declare(members);
        T::Members(declare);
    }
    return Add(std::make_unique<RecordType>(Demangle(typeid(T).name()), typeid(T), base, ops, module,
                                            std::move(members)));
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

#define CORVANE_MODULE_RECORD_DERIVED(Module, Type, Base)                                                   \
    inline const ::Corvane::RecordType& CorvaneRecordOf(Type*) {                                            \
        static const ::Corvane::RecordType& type = ::Corvane::RecordRegistry::Register<Type, Base>(Module); \
        return type;                                                                                        \
    }                                                                                                       \
    inline const bool corvaneRecordDeclared_##Type = (CorvaneRecordOf(static_cast<Type*>(nullptr)), true);

#define CORVANE_MODULE_RECORD(Module, Type) CORVANE_MODULE_RECORD_DERIVED(Module, Type, void)
#define CORVANE_RECORD_DERIVED(Type, Base) \
    CORVANE_MODULE_RECORD_DERIVED(::Corvane::kFrameworkModule, Type, Base)
#define CORVANE_RECORD(Type) CORVANE_MODULE_RECORD_DERIVED(::Corvane::kFrameworkModule, Type, void)
