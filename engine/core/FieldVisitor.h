#pragma once
// The one declaration of a component's settings. A component lists its
// fields in Fields(FieldVisitor&); the engine visits them to load prefabs
// and scenes from JSON, to clone objects (remapping references inside the
// copy) and to write snapshots.
//
//   void Fields(FieldVisitor& v) override {
//       v.Field("speed", speed);
//       v.Field("target", target);      // Handle<GameObject> or Handle<SomeComponent>
//       v.Field("mode", mode);          // enums travel as integers
//       v.Field("jumps", jumps);        // std::vector<R>, R with its own Fields
//   }
//
// Plain records (not components) declare theirs the same way, in a
// non-virtual Fields(FieldVisitor&). A layer above the engine may give
// further field types a meaning (see FieldType below): the framework's
// record reflection reads narrow integers, records held by value or shared,
// fixed arrays and maps from the same declaration.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Asset;

// What a reference field accepts.
struct ReferenceType {
    // True if the field holds a component (resolved from an object).
    bool component = false;
    // Picks the target from an object (the object itself, or its component).
    std::function<std::shared_ptr<Object>(GameObject&)> pick;
    // Whether an existing target fits the field.
    std::function<bool(const Object*)> accepts;
};

// Which asset kind an asset field holds, by its loader's type name.
struct AssetType {
    const char* typeName;
    std::function<bool(const Asset*)> accepts;
};

class FieldVisitor;

// A field of a type the visitor's own overloads do not name, described by
// the layer that gives the type a meaning. That layer specialises
// FieldType<T> with `static D Describe(T&)`, D derived from OtherField; its
// own visitors read the description, other visitors see only OtherField.
struct OtherField {
    virtual ~OtherField() = default;
};

template <class T>
struct FieldType;  // no description unless a layer above gives one

// A list of records seen through its size: a visitor that fills the list
// calls resize first, then visits each record's fields.
struct RecordListAccess {
    std::size_t size;
    std::function<void(std::size_t)> resize;
    std::function<void(std::size_t, FieldVisitor&)> visit;
    // The same list as the layer above describes it, when it does.
    const OtherField* described = nullptr;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, std::int64_t& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, double& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vector2& v) = 0;
    virtual void Field(const char* name, Vector3& v) = 0;
    virtual void Field(const char* name, Vector4& v) = 0;
    virtual void Field(const char* name, Quaternion& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, Rect& v) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<double>& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    virtual void Field(const char* name, std::vector<Vector2>& v) = 0;
    virtual void Field(const char* name, std::vector<Vector3>& v) = 0;
    // Free-form data (nested records, lists of records).
    virtual void Field(const char* name, nlohmann::json& v) = 0;
    // A reference to a scene object or component.
    virtual void Reference(const char* name, std::weak_ptr<Object>& target, const ReferenceType& type) = 0;
    // A reference to an asset (texture, material, clip, ...), by path in JSON.
    virtual void AssetField(const char* name, std::shared_ptr<Asset>& asset, const AssetType& type) = 0;
    // A list of references.
    virtual void ReferenceList(const char* name, std::vector<std::weak_ptr<Object>>& targets,
                               const ReferenceType& type) = 0;
    // A list of assets, by paths in JSON (null for an empty place).
    virtual void AssetList(const char* name, std::vector<std::shared_ptr<Asset>>& assets,
                           const AssetType& type) = 0;
    // A list of records, a JSON array of objects.
    virtual void RecordList(const char* name, const RecordListAccess& list) = 0;
    // A field of a type described by a layer above (see FieldType). This
    // visitor cannot carry it: an error line, the field left as it is.
    virtual void Other(const char* name, const OtherField& field);

    // Any other field type goes to Other, with its layer's description.
    template <class T>
    void Field(const char* name, T& value) {
        Other(name, FieldType<T>::Describe(value));
    }

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& e) {
        int i = static_cast<int>(e);
        Field(name, i);
        e = static_cast<E>(i);
    }

    template <class T>
    void Field(const char* name, Handle<T>& h) {
        std::weak_ptr<Object> w = std::static_pointer_cast<Object>(h.weak().lock());
        if (auto s = h.weak().lock()) w = std::static_pointer_cast<Object>(s);
        Reference(name, w, ReferenceTypeOf<T>());
        h = Handle<T>(std::dynamic_pointer_cast<T>(w.lock()));
    }

    template <class T>
    void Field(const char* name, std::vector<Handle<T>>& list) {
        std::vector<std::weak_ptr<Object>> ws;
        ws.reserve(list.size());
        for (auto& h : list) ws.push_back(std::static_pointer_cast<Object>(h.weak().lock()));
        ReferenceList(name, ws, ReferenceTypeOf<T>());
        list.clear();
        for (auto& w : ws) list.push_back(Handle<T>(std::dynamic_pointer_cast<T>(w.lock())));
    }

    template <class T>
    requires std::is_base_of_v<Asset, T>
    void Field(const char* name, std::shared_ptr<T>& a) {
        std::shared_ptr<Asset> base = a;
        AssetField(name, base, AssetTypeOf<T>());
        a = std::dynamic_pointer_cast<T>(base);
    }

    template <class T>
    requires std::is_base_of_v<Asset, T>
    void Field(const char* name, std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<Asset>> base(list.begin(), list.end());
        AssetList(name, base, AssetTypeOf<T>());
        list.clear();
        for (auto& a : base) list.push_back(std::dynamic_pointer_cast<T>(a));
    }

    template <class R>
    requires requires(R& r, FieldVisitor& v) { r.Fields(v); }
    void Field(const char* name, std::vector<R>& list) {
        RecordListAccess access{list.size(), [&](std::size_t n) { list.resize(n); },
                                [&](std::size_t i, FieldVisitor& v) { list[i].Fields(v); }};
        if constexpr (requires { FieldType<std::vector<R>>::Describe(list); }) {
            const auto described = FieldType<std::vector<R>>::Describe(list);
            access.described = &described;
            RecordList(name, access);
        } else {
            RecordList(name, access);
        }
    }

    // A curve travels as a list of keys with "time" and "value".
    void Field(const char* name, AnimationCurve& curve) {
        std::vector<CurveKey> keys = curve.keys();
        RecordList(name, {keys.size(), [&](std::size_t n) { keys.resize(n); },
                          [&](std::size_t i, FieldVisitor& v) {
                              v.Field("time", keys[i].time);
                              v.Field("value", keys[i].value);
                          }});
        curve = AnimationCurve(std::move(keys));
    }

    template <class T>
    static ReferenceType ReferenceTypeOf();

    template <class T>
    static AssetType AssetTypeOf() {
        return AssetType{T::kAssetType, [](const Asset* x) { return dynamic_cast<const T*>(x) != nullptr; }};
    }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
ReferenceType FieldVisitor::ReferenceTypeOf() {
    ReferenceType t;
    if constexpr (std::is_same_v<T, GameObject>) {
        t.component = false;
        t.pick = [](GameObject& g) { return std::static_pointer_cast<Object>(g.shared_from_this()); };
    } else {
        t.component = true;
        t.pick = [](GameObject& g) -> std::shared_ptr<Object> {
            if (T* c = g.GetComponent<T>()) return c->shared_from_this();
            return nullptr;
        };
    }
    t.accepts = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    return t;
}
}  // namespace engine
