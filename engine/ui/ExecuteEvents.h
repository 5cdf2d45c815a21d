#pragma once
// Sends an event to the handlers on an object, or to the first object up
// the hierarchy that has one. Only enabled components on active objects
// hear events.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroying()) return true;
        return false;
    }

    // Calls fn(handler) on every handler on `go`; true if there was one.
    template <class Handler, class Fn>
    static bool Execute(GameObject* go, Fn fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<std::shared_ptr<Component>> comps = go->components();
        bool any = false;
        for (auto& c : comps) {
            auto* h = dynamic_cast<Handler*>(c.get());
            if (!h || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
            fn(*h);
            any = true;
        }
        return any;
    }

    template <class Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on the first object up from `go` that handles the event.
    template <class Handler, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn fn) {
        GameObject* target = GetEventHandler<Handler>(go);
        if (target) Execute<Handler>(target, fn);
        return target;
    }
};

}  // namespace engine
