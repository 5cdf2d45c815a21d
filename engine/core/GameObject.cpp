/*
 * Runs the life of scene objects: creation, activation, component attachment, destruction, scene
 * moves and cloning. A change of active state goes from SetActive through PropagateActive into a
 * walk that wakes and enables, or disables, components from parent to child. Destruction first
 * marks the whole subtree, then Runtime removes it now or later; callbacks run while the tree is
 * still linked, and ownership is dropped last. Callbacks may change the lists being walked, so
 * those walks use copies.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    for (Transform* c : transform_->children()) out.push_back(c->gameObject());
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

GameObject* GameObject::Create(const std::string& name) {
    Scene* scene = Runtime::Get().scenes().GetActiveScene();
    std::shared_ptr<GameObject> g(new GameObject(name, scene));
    GameObject* raw = g.get();
    // The scene takes ownership before the transform is added; raw stays valid because the scene
    // now holds the object.
    scene->Adopt(std::move(g));
    raw->transform_ = raw->AddComponent<Transform>();
    return raw;
}

GameObject* GameObject::Find(const std::string& name) {
    for (Scene* s : Runtime::Get().scenes().loadedScenes())
        for (auto& g : s->objects())
            if (g->name_ == name && !g->IsDestroying() && g->activeInHierarchy()) return g.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : Runtime::Get().scenes().loadedScenes())
        for (auto& g : s->objects())
            if (g->tag_ == tag && !g->IsDestroying() && g->activeInHierarchy()) out.push_back(g.get());
    return out;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g;) {
        if (!g->activeSelf_) return false;
        // transform_ is still null while Create attaches the transform itself, so the object then
        // counts as a root.
        Transform* p = g->transform_ ? g->transform_->parent() : nullptr;
        g = p ? p->gameObject() : nullptr;
    }
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Read before the flag changes, since PropagateActive compares both states. Under an inactive
    // parent, switching the flag from false to true gives false before and false after, so no
    // callback runs.
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (wasActive == now) return;
    if (now)
        RunActivate();
    else
        RunDeactivate();
}

void GameObject::RunActivate() {
    if (IsDestroying()) return;
    // The copy keeps components alive and the loop valid when a callback adds or removes some;
    // ones added meanwhile are handled by Attach.
    auto comps = components_;
    for (auto& c : comps) {
        if (c->IsDestroying() || c->gameObject_ != this) continue;
        if (!activeInHierarchy()) return;  // a callback deactivated us
        c->Wake();
        // Wake can run code that deactivates the object, so the state is asked again before
        // enabling.
        if (activeInHierarchy()) c->Enable();
    }
    auto children = transform_->children();
    // A child switched off by its own flag stays inactive, and so does everything below it.
    for (Transform* child : children)
        if (child->gameObject()->activeSelf_) child->gameObject()->RunActivate();
}

// Disables this object's components and stops their routines before going down to children that
// were active by their own flag.
void GameObject::RunDeactivate() {
    auto comps = components_;
    for (auto& c : comps) {
        c->Disable();
        Runtime::Get().StopRoutinesOf(c.get());
    }
    auto children = transform_->children();
    for (Transform* child : children)
        if (child->gameObject()->activeSelf_) child->gameObject()->RunDeactivate();
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    if (IsDestroying()) {
        Log::Errorf("cannot add {} to the destroyed object {}", c->TypeName(), name_);
    }
    c->gameObject_ = this;
    components_.push_back(c);
    // Cached lookups lack the new component, so they are dropped before Wake can ask for it by
    // type.
    ForgetLookups();
    Runtime::Get().RegisterComponent(c);
    // On an inactive object the component is only stored; RunActivate wakes it later.
    if (!activeInHierarchy() || IsDestroying()) return;
    Component* raw = components_.back().get();
    raw->Wake();
    if (activeInHierarchy()) raw->Enable();
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log::Errorf("unknown component type \"{}\"", typeName);
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

// Gives up the object's share in c, so a caller that still uses c afterwards must hold its own.
void GameObject::Detach(Component* c) {
    std::erase_if(components_, [c](const std::shared_ptr<Component>& p) { return p.get() == c; });
    ForgetLookups();
}

// Marks the subtree at once, so lookups skip its objects and components even while they wait for
// removal.
void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (Transform* child : transform_->children()) child->gameObject()->MarkDestroying();
}

void GameObject::Destroy(Object* target) {
    if (!target) return;
    if (auto* c = dynamic_cast<Component*>(target)) {
        // The transform must last as long as its object, because the code here follows transform_
        // without a null check.
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("a transform cannot be destroyed; destroy its object instead");
            return;
        }
        // A second Destroy of the same target stops here, so it is not queued twice.
        if (c->IsDestroying()) return;
        c->destroying_ = true;
    } else if (auto* g = dynamic_cast<GameObject*>(target)) {
        if (g->IsDestroying()) return;
        g->MarkDestroying();
    }
    Runtime& rt = Runtime::Get();
    // Outside a frame the removal happens before this call returns, so the target may be gone
    // afterwards.
    if (rt.inFrame())
        rt.QueueDestroy(target);
    else
        rt.DestroyNow(target);
}

void GameObject::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* c = dynamic_cast<Component*>(target); c && dynamic_cast<Transform*>(c)) {
        Log::Error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(target))
        g->MarkDestroying();
    else
        target->destroying_ = true;
    Runtime::Get().DestroyNow(target);
}

void GameObject::CallOnDestroy() {
    auto comps = components_;
    // Every component is disabled before the first OnDestroy runs.
    for (auto& c : comps) c->Disable();
    for (auto& c : comps) {
        Runtime::Get().StopRoutinesOf(c.get());
        if (c->awoken_) {
            // Cleared before the call, so OnDestroy runs at most once per waking, and not at all
            // for a component that never woke.
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    auto children = transform_->children();
    for (Transform* child : children) child->gameObject()->CallOnDestroy();
}

void GameObject::DestroyTree() {
    // Releasing the object from its scene may drop the last other owner; this reference keeps it
    // alive until the end.
    auto keep = std::static_pointer_cast<GameObject>(shared_from_this());
    destroying_ = true;
    CallOnDestroy();
    // Unlink from the parent, then release the tree from its scene.
    if (Transform* p = transform_->parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), transform_), sib.end());
        transform_->parent_ = nullptr;
    }
    // The tree is flattened before its links are cut. For A with children B and C the stack yields
    // A, C, B.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        for (Transform* child : g->transform_->children()) stack.push_back(child->gameObject());
    }
    // Holds the released objects until all links are cut, so none dies while the loop still needs
    // it.
    std::vector<std::shared_ptr<GameObject>> released;
    for (GameObject* g : tree) {
        g->transform_->children_.clear();
        g->transform_->parent_ = nullptr;
        g->removed_ = true;
        for (auto& c : g->components_) c->removed_ = true;
        if (g->scene_) released.push_back(g->scene_->Release(g));
    }
    for (auto& g : released)
        if (g) {
            g->components_.clear();
            // Cached hits are raw component pointers, and someone else may still hold the object.
            g->ForgetLookups();
        }
}

void GameObject::DestroyComponent(Component* c) {
    // Detach drops the object's share, so this one keeps c alive through the rest of the call.
    auto keep = c->shared_from_this();
    c->destroying_ = true;
    c->Disable();
    Runtime::Get().StopRoutinesOf(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    c->removed_ = true;
    Detach(c);
}

void GameObject::DontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    if (g->transform_->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    MoveToScene(g, Runtime::Get().scenes().persistentScene());
}

void GameObject::MoveToScene(GameObject* root, Scene* scene) {
    if (!root || !scene || root->scene_ == scene) return;
    // Visits the whole subtree, even below a child already in the target scene.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->scene_ != scene) {
            // Ownership passes through this local, so the object survives between leaving one
            // scene and joining the other.
            auto owned = o->scene_->Release(o);
            o->scene_ = scene;
            scene->Adopt(std::move(owned));
        }
        for (Transform* child : o->transform_->children()) stack.push_back(child->gameObject());
    }
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the object to clone is null");
        return nullptr;
    }
    if (parent) return ObjectSerializer::Clone(*original, parent, nullptr, nullptr);
    // A copy without a parent needs the world pose: a child at local x 1 under an unrotated,
    // unscaled parent at x 5 is copied to x 6.
    const Vector3 pos = original->transform_->position();
    const Quaternion rot = original->transform_->rotation();
    return ObjectSerializer::Clone(*original, nullptr, &pos, &rot);
}

GameObject* GameObject::Instantiate(const GameObject* original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the object to clone is null");
        return nullptr;
    }
    return ObjectSerializer::Clone(*original, parent, &position, &rotation);
}

}  // namespace engine
