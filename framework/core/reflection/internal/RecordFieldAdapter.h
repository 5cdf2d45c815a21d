#pragma once
// Turns a record's field declaration (the engine's FieldVisitor calls) into
// the reflection's FieldRefs, with the markers the type declares for each
// field. A field the reflection cannot reach (a scene reference, an asset,
// a type it has no kind for, or a value not stored inside the record, such
// as an enum visited through a copy) gets an error line and is left out.

#include <cstddef>

#include "engine/core/FieldVisitor.h"
#include "framework/core/reflection/FieldRef.h"

namespace Corvane {

class RecordType;

class RecordFieldAdapter final : public engine::FieldVisitor {
public:
    // obj: an object of `type` (its own part, not a derived type's).
    RecordFieldAdapter(RecordFieldVisitor& out, const RecordType& type, void* obj);

    void Field(const char* name, bool& v) override { Emit(name, v); }
    void Field(const char* name, int& v) override { Emit(name, v); }
    void Field(const char* name, std::int64_t& v) override { Emit(name, v); }
    void Field(const char* name, float& v) override { Emit(name, v); }
    void Field(const char* name, double& v) override { Emit(name, v); }
    void Field(const char* name, std::string& v) override { Emit(name, v); }
    void Field(const char* name, engine::Vector3& v) override { Emit(name, v); }
    void Field(const char* name, std::vector<int>& v) override { Emit(name, v); }
    void Field(const char* name, std::vector<float>& v) override { Emit(name, v); }
    void Field(const char* name, std::vector<double>& v) override { Emit(name, v); }
    void Field(const char* name, std::vector<std::string>& v) override { Emit(name, v); }
    void Field(const char* name, std::vector<engine::Vector3>& v) override { Emit(name, v); }

    void Field(const char* name, engine::Vector2&) override { Refuse(name, "Vector2"); }
    void Field(const char* name, engine::Vector4&) override { Refuse(name, "Vector4"); }
    void Field(const char* name, engine::Quaternion&) override { Refuse(name, "Quaternion"); }
    void Field(const char* name, engine::Color&) override { Refuse(name, "Color"); }
    void Field(const char* name, engine::Rect&) override { Refuse(name, "Rect"); }
    void Field(const char* name, std::vector<engine::Vector2>&) override { Refuse(name, "Vector2 list"); }
    void Field(const char* name, nlohmann::json&) override { Refuse(name, "free-form JSON"); }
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
    template <class T>
    void Emit(const char* name, T& value) {
        Emit(name, FieldTraits<T>::Make(&value));
    }
    void Emit(const char* name, FieldRef ref);
    void Refuse(const char* name, const char* what);

    RecordFieldVisitor& out_;
    const RecordType& type_;
    const char* begin_;
};

}  // namespace Corvane
