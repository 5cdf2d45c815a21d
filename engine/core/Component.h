#pragma once
// A component on a scene object, with the engine's lifecycle:
//   Awake (created, first time its object is active), OnEnable, Start (before
//   the first frame or physics step it sees), FixedUpdate (each physics step),
//   Update, LateUpdate, OnDisable, OnDestroy.
// Enabling or activating during another callback takes effect at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
struct Collision2D;
class Collider2D;
struct Collision;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    // The registered type name (the key of prefabs and snapshots).
    virtual const char* TypeName() const = 0;
    // Declares the settings that prefabs load, clones copy and snapshots write.
    virtual void Fields(FieldVisitor&) {}
    // Whether this kind can be disabled (transforms cannot).
    virtual bool CanDisable() const { return true; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Routines hosted here stop when this component is destroyed or its
    // object is deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    // Named invoke: `Invoke` calls the method registered under the name
    // after `delaySeconds` of scaled time (in the frame loop, after the
    // per-frame calls). A pending call dies with this component or its
    // object; an unknown name is an error line and nothing is scheduled.
    void RegisterInvoke(const std::string& methodName, std::function<void()> method);
    void Invoke(const std::string& methodName, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren() const;

    // Lifecycle, overridden by components that need it.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // 2D contacts and triggers, delivered after the physics step to the
    // components of both objects.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // 3D contacts and triggers, delivered the same way.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    // The contact handlers above that this component's class overrides, one
    // bit each (ContactHandlerBit); all of them for a class not created
    // through AddComponent or the registry. Delivery skips the others.
    std::uint16_t contactHandlers() const { return contactHandlers_; }
    // The application gained (true) or lost (false) the input focus; sent
    // to every active and enabled component when the focus changes.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Called after this component was cloned from `source` (references in
    // its fields are already remapped).
    virtual void OnCloned(const Component& /*source*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectSerializer;
    // Lifecycle steps shared by adding, activating and enabling: each runs
    // its callback only when the state changes.
    void Wake();
    void Enable();
    void Disable();
    friend struct SerializerAccess;
    friend class InvokeSystem;
    const std::function<void()>* InvokeMethod(const std::string& methodName) const;
    std::vector<std::pair<std::string, std::function<void()>>> invokeMethods_;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    std::uint16_t contactHandlers_ = 0xFFFF;

    template <class T, class... Args>
    friend std::shared_ptr<T> MakeComponent(Args&&... args);
};

// One bit per contact handler, in the order of their declarations.
enum ContactHandlerBit : std::uint16_t {
    kCollisionEnter2D = 1u << 0,
    kCollisionStay2D = 1u << 1,
    kCollisionExit2D = 1u << 2,
    kTriggerEnter2D = 1u << 3,
    kTriggerStay2D = 1u << 4,
    kTriggerExit2D = 1u << 5,
    kCollisionEnter = 1u << 6,
    kCollisionStay = 1u << 7,
    kCollisionExit = 1u << 8,
    kTriggerEnter = 1u << 9,
    kTriggerStay = 1u << 10,
    kTriggerExit = 1u << 11,
};

// The handlers class T overrides: `&T::Handler` still names Component's
// own unless T or a class between overrides it. One that cannot be named
// from here (declared private or protected) counts as overridden.
template <class T>
constexpr std::uint16_t ContactHandlersOf() {
#define ENGINE_CONTACT_BIT(handler, Arg, bit)                                                 \
    ((requires { requires std::is_same_v<decltype(&T::handler), void (Component::*)(Arg)>; }) \
         ? 0u                                                                                 \
         : static_cast<unsigned>(bit))
    return static_cast<std::uint16_t>(
        ENGINE_CONTACT_BIT(OnCollisionEnter2D, const Collision2D&, kCollisionEnter2D) |
        ENGINE_CONTACT_BIT(OnCollisionStay2D, const Collision2D&, kCollisionStay2D) |
        ENGINE_CONTACT_BIT(OnCollisionExit2D, const Collision2D&, kCollisionExit2D) |
        ENGINE_CONTACT_BIT(OnTriggerEnter2D, Collider2D*, kTriggerEnter2D) |
        ENGINE_CONTACT_BIT(OnTriggerStay2D, Collider2D*, kTriggerStay2D) |
        ENGINE_CONTACT_BIT(OnTriggerExit2D, Collider2D*, kTriggerExit2D) |
        ENGINE_CONTACT_BIT(OnCollisionEnter, const Collision&, kCollisionEnter) |
        ENGINE_CONTACT_BIT(OnCollisionStay, const Collision&, kCollisionStay) |
        ENGINE_CONTACT_BIT(OnCollisionExit, const Collision&, kCollisionExit) |
        ENGINE_CONTACT_BIT(OnTriggerEnter, Collider*, kTriggerEnter) |
        ENGINE_CONTACT_BIT(OnTriggerStay, Collider*, kTriggerStay) |
        ENGINE_CONTACT_BIT(OnTriggerExit, Collider*, kTriggerExit));
#undef ENGINE_CONTACT_BIT
}

// A new component of class T that knows which contact handlers it has.
template <class T, class... Args>
std::shared_ptr<T> MakeComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Component*>(c.get())->contactHandlers_ = ContactHandlersOf<T>();
    return c;
}

// Declares the type name of a component class inside its body.
#define ENGINE_COMPONENT(Type)                      \
public:                                             \
    static constexpr const char* kTypeName = #Type; \
    const char* TypeName() const override {         \
        return kTypeName;                           \
    }

}  // namespace engine

#include "engine/core/GameObject.h"
