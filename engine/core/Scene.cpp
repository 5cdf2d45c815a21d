/*
 * Keeps a scene's list of owned objects: Adopt takes ownership, Release hands it back, and the
 * root query filters the list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (!g->transform()->parent() && !g->IsDestroying()) out.push_back(g.get());
    return out;
}

void Scene::Adopt(std::shared_ptr<GameObject> g) {
    objects_.push_back(std::move(g));
}

// The caller gets the owning pointer, so dropping the result may destroy the object; null when the
// scene does not hold it.
std::shared_ptr<GameObject> Scene::Release(GameObject* g) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [g](const std::shared_ptr<GameObject>& p) { return p.get() == g; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace engine
