/*
 * Finds or creates the object under which slice sounds are parented. The result is cached in a
 * static handle, so the scenes are walked only when that handle is empty or its manager is being
 * destroyed.
 */
#include "slicing/visuals/Dezera2RSoundManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RSoundManager);

Dezera2RSoundManager* Dezera2RSoundManager::Get() {
    // A manager on its way out would take new sounds with it.
    if (Dezera2RSoundManager* m = instance.get(); m && !m->IsDestroying()) return m;
    for (engine::Scene* scene : engine::Runtime::Get().scenes().loadedScenes())
        for (const auto& g : scene->objects()) {
            if (g->IsDestroying()) continue;
            if (auto* m = g->GetComponent<Dezera2RSoundManager>()) {
                // Kept so that the next call returns at the first check instead of walking the
                // scenes again.
                instance = engine::Handle<Dezera2RSoundManager>(m);
                return m;
            }
        }
    auto* m = engine::GameObject::Create(objectName)->AddComponent<Dezera2RSoundManager>();
    instance = engine::Handle<Dezera2RSoundManager>(m);
    return m;
}

}  // namespace slicing
