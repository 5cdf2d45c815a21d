/*
 * Null-tolerant helpers that write an object's active flag or layer; the active-state ones compare
 * first and call the setter only on a difference.
 */
#include "framework/core/tools/scene/SceneObjectTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

void SceneObjectTool::TryActive(engine::GameObject* go, bool display, bool activeSelf) {
    if (!go) return;
    const bool current = activeSelf ? go->activeSelf() : go->activeInHierarchy();
    if (current != display) go->SetActive(display);
}

void SceneObjectTool::SetAllLayer(engine::GameObject* go, int layer) {
    if (!go) return;
    for (engine::Transform* t : go->GetComponentsInChildren<engine::Transform>())
        t->gameObject()->SetLayer(layer);
    // Covers an inactive go, which the search above for active objects leaves out.
    go->SetLayer(layer);
}

void SceneObjectTool::SetActive(engine::GameObject* go, bool display) {
    if (go && go->activeSelf() != display) go->SetActive(display);
}

}  // namespace Corvane
