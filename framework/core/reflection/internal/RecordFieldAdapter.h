#pragma once
// Turns a record's field declaration (the engine's FieldVisitor calls) into
// the reflection's FieldRefs, with the markers the type declares for each
// field. A field the reflection cannot reach (a scene reference, an asset,
// a type it has no kind for, or a value not stored inside the record, such
// as an enum visited through a copy) gets an error line and is left out.

#include <cstddef>

#include "engine/core/ValueFieldVisitor.h"
#include "framework/core/reflection/FieldRef.h"

namespace Corvane {

class RecordType;

class RecordFieldAdapter final : public engine::ValueFieldVisitor<RecordFieldAdapter> {
public:
    // obj: an object of `type` (its own part, not a derived type's).
    RecordFieldAdapter(RecordFieldVisitor& out, const RecordType& type, void* obj);

    // Value fields of the kinds the reflection has; others are refused.
    template <class T>
    void Value(const char* name, T& v) {
        if constexpr (ReflectedField<T>)
            Emit(name, FieldTraits<T>::Make(&v));
        else
            Refuse(name, "vector, colour or free-form JSON");
    }
    void Reference(const char* name, std::weak_ptr<engine::Object>&, const engine::ReferenceType&) override {
        Refuse(name, "scene reference");
    }
    void AssetField(const char* name, std::shared_ptr<engine::Asset>&, const engine::AssetType&) override {
        Refuse(name, "asset");
    }
    void ReferenceList(const char* name, std::vector<std::weak_ptr<engine::Object>>&,
                       const engine::ReferenceType&) override {
        Refuse(name, "scene reference list");
    }
    void AssetList(const char* name, std::vector<std::shared_ptr<engine::Asset>>&,
                   const engine::AssetType&) override {
        Refuse(name, "asset list");
    }
    void RecordList(const char* name, const engine::RecordListAccess& list) override;
    void Other(const char* name, const engine::OtherField& field) override;

    using engine::FieldVisitor::Field;

private:
    void Emit(const char* name, FieldRef ref);
    void Refuse(const char* name, const char* what);

    RecordFieldVisitor& out_;
    const RecordType& type_;
    const char* begin_;
};

}  // namespace Corvane
