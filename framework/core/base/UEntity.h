#pragma once
// An entity: data components, plain systems and component-based systems,
// with typed lookups. The lists are public; callers fill them.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/core/base/UComponent.h"
#include "framework/core/base/USystem.h"
#include "framework/core/base/USystemMono.h"

namespace engine {
class GameObject;
}

namespace Corvane::ECS {

class UEntity {
public:
    std::vector<std::shared_ptr<UComponent>> components;
    // Component-based systems on scene objects.
    std::vector<engine::Handle<USystemMono>> monoList;
    std::vector<std::shared_ptr<USystem>> systemList;
    engine::Handle<engine::GameObject> root;

    // The first entry that is a T (or derives from it); null when none.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        return First<T>(components);
    }
    template <class T>
    std::shared_ptr<T> GetUSystem() const {
        return First<T>(systemList);
    }
    template <class T>
    T* GetUSystemMono() const {
        for (const auto& h : monoList)
            if (auto* t = dynamic_cast<T*>(h.get())) return t;
        return nullptr;
    }

private:
    template <class T, class B>
    static std::shared_ptr<T> First(const std::vector<std::shared_ptr<B>>& list) {
        for (const auto& p : list)
            if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
        return nullptr;
    }
};

}  // namespace Corvane::ECS
