#pragma once
// Type names to component factories, for prefabs, scenes and snapshots.
//
//   ENGINE_REGISTER_COMPONENT(SpriteRenderer);   // in the component's .cpp

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    // A name registered before keeps its first factory (an error line).
    static void Register(const std::string& typeName, Factory factory);
    static std::shared_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
    // The names that were registered more than once.
    static const std::vector<std::string>& Clashes();
};

template <class T, class... Args>
std::shared_ptr<T> MakeComponent(Args&&... args);  // Component.h

template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        ComponentRegistry::Register(T::kTypeName, [] { return MakeComponent<T>(); });
    }
};

#define ENGINE_REGISTER_COMPONENT(Type) \
    static const ::engine::ComponentRegistration<Type> engineRegistration_##Type {}

}  // namespace engine
