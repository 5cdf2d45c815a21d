/*
 * Clears, fills and searches transform hierarchies.
 */
#include "framework/core/tools/scene/TransformTool.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

void TransformTool::RemoveAllChildren(engine::Transform* parent) {
    if (!parent || parent->childCount() == 0) return;
    // The loop walks its own copy of the list, so it does not depend on the parent's child list
    // while objects are being destroyed.
    std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) engine::GameObject::Destroy(child->gameObject());
    children.clear();
}

void TransformTool::AddChild(engine::Transform* parent, engine::Transform* child) {
    if (!child) return;
    // Parenting comes first, so the local values below count from the new parent and replace
    // whatever pose the child had before.
    child->SetParent(parent);
    child->SetLocalPosition(engine::Vector3(0.0f));
    child->SetLocalScale(engine::Vector3(1.0f));
    child->SetLocalRotation(engine::QuaternionIdentity());
}

engine::Transform* TransformTool::RecursionSearch(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t;
    // The first hit ends the search, so a match deep under the first child wins over the second
    // child itself.
    for (engine::Transform* child : t->children())
        if (engine::Transform* hit = RecursionSearch(child, name)) return hit;
    return nullptr;
}

engine::Transform* TransformTool::FindEnd(engine::Transform* go, const std::string& name) {
    if (!go) return nullptr;
    for (engine::Transform* t : go->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

}  // namespace Corvane
