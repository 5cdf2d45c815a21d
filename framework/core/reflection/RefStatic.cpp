/*
 * Finds a field, property or method by name on an object known only by its description, then
 * reads, sets or calls it. Searches run from the object's own type towards the root, and what is
 * found is used with the part of the object that belongs to the declaring type. The get and set
 * calls are thin steps on top of the search and report a missing name through an empty result
 * instead of an exception.
 */
#include "framework/core/reflection/RefStatic.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/reflection/RecordType.h"

namespace Corvane {
namespace {

// Is given one type's own fields at a time, which lets SearchField control the order in which
// types are searched.
class OwnFieldFinder : public RecordFieldVisitor {
public:
    explicit OwnFieldFinder(const std::string& name) : name_(name) {}
    void Field(const char* name, const FieldRef& ref) override {
        if (!found.ptr && name_ == name) found = ref;
    }
    FieldRef found;

private:
    const std::string& name_;
};

// The object's part of the given base type.
void* Upcast(RecordObject t, const RecordType* to) {
    RecordObject cur = t;
    // Moves one base at a time, because each type knows only the step to its direct base. Returns
    // null when the wanted type is not in the chain.
    while (cur.type != to && cur.type) {
        const RecordType* base = cur.type->BaseType();
        if (!base) return nullptr;
        cur = RecordObject{base, cur.type->Upcast(cur.ptr)};
    }
    return cur.ptr;
}

// The first member of that name in the object's type or its bases, with the
// object's part of the type that declares it.
template <class Info>
std::pair<const Info*, void*> FindMember(RecordObject t, const std::string& name,
                                         const std::vector<Info> TypeMembers::*list) {
    // The nearest declaration wins, and only the name is compared: of two methods with one name in
    // a type, the first listed is taken.
    for (const RecordType* type = t.type; type; type = type->BaseType())
        for (const Info& info : type->Members().*list)
            if (info.name == name) return {&info, Upcast(t, type)};
    return {nullptr, nullptr};
}

}  // namespace

FieldRef RefStatic::SearchField(RecordObject t, const std::string& name, bool parentSearch) {
    if (!t) return {};
    // Nearest first is the reverse of RecordType::FindField: if a type and its base both declare
    // "level", this finds the derived one and FindField the base one. Without parentSearch the
    // loop ends after one type.
    for (const RecordType* type = t.type; type; type = parentSearch ? type->BaseType() : nullptr) {
        OwnFieldFinder finder(name);
        type->VisitOwn(Upcast(t, type), finder);
        if (finder.found.ptr) return finder.found;
    }
    return {};
}

std::optional<LooseValue> RefStatic::RefGetFieldVal(RecordObject t, const std::string& name, bool searchUp) {
    const FieldRef f = SearchField(t, name, searchUp);
    if (!f.ptr) return std::nullopt;
    return FieldValue::Read(f);
}

FieldRef RefStatic::RefSetFieldVal(RecordObject t, const std::string& name, const LooseValue& val,
                                   bool searchUp) {
    const FieldRef f = SearchField(t, name, searchUp);
    // The FieldRef points into the object, so storing through it changes the object itself.
    if (f.ptr) FieldValue::Store(f, val);
    return f;
}

FieldRef RefStatic::RefStaticField(RecordObject t, const std::string& name, bool) {
    if (!t) return {};
    // Base types are not searched here, unlike for properties and methods.
    for (const StaticFieldInfo& f : t.type->Members().staticFields)
        if (f.access == Access::NonPublic && f.name == name) return f.field;
    return {};
}

FieldRef RefStatic::RefSetStaticFieldVal(RecordObject t, const std::string& name, const LooseValue& val,
                                         bool searchUp) {
    const FieldRef f = RefStaticField(t, name, searchUp);
    if (f.ptr) FieldValue::Store(f, val);
    return f;
}

const PropertyInfo* RefStatic::RefSetPropertyVal(RecordObject t, const std::string& name,
                                                 const LooseValue& val) {
    if (!t) return nullptr;
    const auto [property, obj] = FindMember(t, name, &TypeMembers::properties);
    if (!property) return nullptr;
    // A missing property returns null, but one without a setter throws, so the caller can tell the
    // two apart.
    if (!property->set)
        throw std::invalid_argument("the property " + name + " of " + t.type->Name() + " has no setter");
    property->set(obj, val);
    // The pointer refers to the entry in the type's member list and stays owned by that type.
    return property;
}

LooseValue RefStatic::RefExecuteMethod(RecordObject t, const std::string& name,
                                       const std::vector<LooseValue>& parameters) {
    if (!t) return {};
    const auto [method, obj] = FindMember(t, name, &TypeMembers::methods);
    if (!method) {
        // A null object gives an empty result silently; an unknown name is also logged, since the
        // result alone looks like that of a method that returns nothing.
        engine::Log::Warningf("RefExecuteMethod: {} declares no method {}", t.type->Name(), name);
        return {};
    }
    return method->invoke(obj, parameters);
}

}  // namespace Corvane
