#pragma once
// The description of one declared record type: its names, its module, its
// base, its own fields and declared members, and how to create an object
// and reach a shared reference.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/reflection/FieldRef.h"
#include "framework/core/reflection/RecordMembers.h"

namespace Corvane {

// One declared field, as listed by the type.
struct FieldInfo {
    std::string name;
    FieldRef prototype;  // kind and types, ptr null
    const RecordType* declaringType = nullptr;
};

// One object of a declared record type, by its description.
struct RecordObject {
    const RecordType* type = nullptr;
    void* ptr = nullptr;
    explicit operator bool() const { return type && ptr; }
};

class RecordType {
public:
    struct Ops {
        std::shared_ptr<void> (*create)();
        void (*visitOwn)(void* obj, engine::FieldVisitor& v);   // the type's own Fields
        std::shared_ptr<void> (*getRef)(void* slot);            // a std::shared_ptr<T> field
        void (*setRef)(void* slot, std::shared_ptr<void> obj);  // assigns it
        void* (*upcast)(void* obj);                             // to the base type's object
        std::size_t size;                                       // sizeof the type
    };

    RecordType(std::string fullName, std::type_index cppType, const RecordType* base, Ops ops,
               std::string module, TypeMembers members);

    // "Corvane.ItemBase" as "Corvane::ItemBase".
    static std::string NormalisedFullName(const std::string& fullName);

    const std::string& Name() const { return name_; }
    const std::string& FullName() const { return fullName_; }
    const std::string& Module() const { return module_; }
    // This type's own markers, static fields, properties and methods.
    const TypeMembers& Members() const { return members_; }
    const RecordType* BaseType() const { return base_; }
    std::type_index CppType() const { return cppType_; }
    // The size of an object of this type.
    std::size_t Size() const { return ops_.size; }
    // Whether a value of this type can be used as `other` (itself or a base).
    bool IsSubclassOf(const RecordType& other) const;

    std::shared_ptr<void> Create() const { return ops_.create(); }
    // Visits the base type's fields first, then this type's own.
    void Visit(void* obj, RecordFieldVisitor& v) const;
    // This type's own fields only.
    void VisitOwn(void* obj, RecordFieldVisitor& v) const;
    std::shared_ptr<void> GetRef(void* slot) const { return ops_.getRef(slot); }
    void SetRef(void* slot, std::shared_ptr<void> obj) const { ops_.setRef(slot, std::move(obj)); }
    // The base type's part of an object of this type.
    void* Upcast(void* obj) const { return ops_.upcast(obj); }

    // This type's own fields, in declaration order.
    const std::vector<FieldInfo>& OwnFields() const;
    // Base fields first, then own.
    std::vector<FieldInfo> AllFields() const;
    // The field of that name on `obj` (own or inherited), or a FieldRef with
    // a null ptr when there is none.
    FieldRef FindField(void* obj, const std::string& name) const;

private:
    std::string name_;
    std::string fullName_;
    std::type_index cppType_;
    const RecordType* base_;
    Ops ops_;
    std::string module_;
    TypeMembers members_;
    mutable std::vector<FieldInfo> ownFields_;
    mutable bool fieldsListed_ = false;
};

}  // namespace Corvane
