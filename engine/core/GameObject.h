#pragma once
// A scene object: name, tag, layer, active state, a transform and the
// components it owns. Objects are owned by their scene; refer to them
// through Handle<GameObject>.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene (use Create, not the constructor).
    static GameObject* Create(const std::string& name = "GameObject");
    // Finds the first active object with that name in any loaded scene.
    static GameObject* Find(const std::string& name);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = MakeComponent<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component by its registered type name; null if unknown.
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        for (const LookupHit& h : LookupOf<T>())
            if (!h.component->IsDestroying()) return static_cast<T*>(h.cast);
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const LookupHit& h : LookupOf<T>())
            if (!h.component->IsDestroying()) out.push_back(static_cast<T*>(h.cast));
        return out;
    }
    // The same into `out` (cleared first), for callers that keep a list.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (const LookupHit& h : LookupOf<T>())
            if (!h.component->IsDestroying()) out.push_back(static_cast<T*>(h.cast));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out` (cleared first), for callers that keep a list.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Deferred to the end of the frame (children and components go with it).
    static void Destroy(Object* target);
    // Destroys at once; for the few callers that need it.
    static void DestroyImmediate(Object* target);
    // Moves a root object to the persistent scene, which survives scene loads.
    static void DontDestroyOnLoad(GameObject* root);

    // Clones the object with its children; references inside the copy are
    // remapped to the copy. Without a parent the copy is a root at the
    // original's world pose; with one it keeps the original's local values.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class ObjectSerializer;
    friend struct SerializerAccess;
    GameObject(std::string name, Scene* scene);
    // Moves the object and its children into `scene` (a child follows its
    // root's scene, so it lives and dies with it).
    static void MoveToScene(GameObject* root, Scene* scene);
    std::vector<GameObject*> ChildObjects() const;
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    GameObject* ParentObject() const;
    void Attach(std::shared_ptr<Component> c);
    void Detach(Component* c);

    // Lookups by type are cached per object: for each type asked for, the
    // components that are one, in order, as a run of `lookupHits_`. Any
    // change to the component list drops the cache.
    struct LookupHit {
        Component* component;
        void* cast;  // the component as the type asked for
    };
    struct Lookup {
        const void* key;
        std::uint32_t begin;
        std::uint32_t count;
    };
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    // Valid until the next lookup or change of components.
    template <class T>
    std::span<const LookupHit> LookupOf() const {
        const void* key = TypeKey<T>();
        for (const Lookup& l : lookups_)
            if (l.key == key) return {lookupHits_.data() + l.begin, l.count};
        if (lookups_.empty()) {
            lookups_.reserve(8);
            lookupHits_.reserve(8);
        }
        const auto begin = static_cast<std::uint32_t>(lookupHits_.size());
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                lookupHits_.push_back({c.get(), const_cast<void*>(static_cast<const void*>(t))});
        const auto count = static_cast<std::uint32_t>(lookupHits_.size()) - begin;
        lookups_.push_back({key, begin, count});
        return {lookupHits_.data() + begin, count};
    }
    void ForgetLookups() {
        lookups_.clear();
        lookupHits_.clear();
    }
    // Walks this object and its children when the hierarchy active state
    // may have changed; `wasActive` is the state before the change.
    void PropagateActive(bool wasActive);
    void RunActivate();
    void RunDeactivate();
    void MarkDestroying();
    void DestroyTree();
    void DestroyComponent(Component* c);
    void CallOnDestroy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    mutable std::vector<LookupHit> lookupHits_;
};

}  // namespace engine

namespace engine {
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* child : ChildObjects())
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    AppendComponentsInChildren(out, includeInactive);
    return out;
}
template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    AppendComponentsInChildren(out, includeInactive);
}
template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const LookupHit& h : LookupOf<T>())
        if (!h.component->IsDestroying()) out.push_back(static_cast<T*>(h.cast));
    for (GameObject* child : ChildObjects()) child->AppendComponentsInChildren(out, includeInactive);
}
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren() const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>() : nullptr;
}
}  // namespace engine

#include "engine/core/Transform.h"
