#pragma once
// Reuses copies of engine objects instead of creating and destroying them:
// one pool per template object (by instance id), created at first use.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "platform/tools/TemplatePoolStack.h"

namespace Torvik::Bramble::Platform {

class TemplatePool {
public:
    // The parent of pools preloaded without one.
    static constexpr const char* kRootHolderName = "TemplatePool";

    // Makes sure `tmpl` has a pool (under `newParent`, or the root holder
    // when null), then spawns `qty` copies at the origin and despawns them.
    static std::vector<engine::GameObject*> Preload(engine::GameObject* tmpl, int qty,
                                                    engine::Transform* newParent = nullptr);
    // A copy of `tmpl` at the origin or at `position` and `rotation`; null
    // (and no pool) without a template.
    static engine::GameObject* Spawn(engine::GameObject* tmpl);
    static engine::GameObject* Spawn(engine::GameObject* tmpl, const engine::Vector3& position,
                                     const engine::Quaternion& rotation);
    // The same component of a copy of `component`'s object.
    template <class T>
    static T* Spawn(T* component) {
        engine::GameObject* copy = Spawn(component ? component->gameObject() : nullptr);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Returns `obj` to the pool that made it; any other object is logged
    // and destroyed.
    static void Despawn(engine::GameObject* obj);
    // The idle copies of `tmpl`'s pool; 0 (and no pool) when it has none.
    static int GetStackCount(const engine::GameObject* tmpl);
    // Destroys every idle copy and every copy handed out again, then forgets the pools.
    static void ClearPool();

    static void ResetForTests();

private:
    // The pool of `tmpl`, created with `parent` when missing; null without a template.
    static TemplatePoolStack* EnsurePool(engine::GameObject* tmpl, engine::Transform* parent);
    static engine::Transform* RootHolder();

    static inline engine::Handle<engine::GameObject> rootHolder;
    static inline std::map<std::uint64_t, std::unique_ptr<TemplatePoolStack>> pools;
};

}  // namespace Torvik::Bramble::Platform
