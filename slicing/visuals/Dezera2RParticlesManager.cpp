/*
 * Runs the shared list of sparks from a single component. Instantiate creates the manager on
 * demand, Start keeps the registered one and destroys another, and Update advances, draws and
 * removes sparks. The lists are static, so they do not go away with a manager.
 */
#include "slicing/visuals/Dezera2RParticlesManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RParticlesManager);

void Dezera2RParticlesManager::Instantiate() {
    // A manager that is being destroyed counts as absent, so a new one can take over at once.
    if (instance && !instance->IsDestroying()) return;
    engine::GameObject* g = engine::GameObject::Create(objectName);
    instance = engine::Handle<Dezera2RParticlesManager>(g->AddComponent<Dezera2RParticlesManager>());
}

void Dezera2RParticlesManager::Start() {
    if (!instance || instance->IsDestroying()) {
        instance = engine::Handle<Dezera2RParticlesManager>(this);
        return;
    }
    if (instance.get() == this) return;
    if (geometry::Dezera2RStaticFlag::debugWarnings) engine::Log::Warning(duplicateWarning);
    engine::GameObject::Destroy(this);
}

void Dezera2RParticlesManager::Update() {
    for (const auto& spark : particlesList) {
        if (spark && spark->Advance())
            spark->Draw();
        else
            particlesRemove.push_back(spark);
    }
    // Removal waits for the first loop to finish, because erasing inside it would invalidate its
    // iterators. Null entries leave the same way.
    for (const auto& dead : particlesRemove) {
        auto it = std::find(particlesList.begin(), particlesList.end(), dead);
        if (it != particlesList.end()) particlesList.erase(it);
    }
    particlesRemove.clear();
    particlesCount = static_cast<std::int32_t>(particlesList.size());
}

}  // namespace slicing
