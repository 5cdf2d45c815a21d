#pragma once
// Scenes of the 3D physics for the tests: a box collider placed in the
// world, solid or a trigger.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

namespace test_support {

inline engine::GameObject* PlaceBox(const char* name, const engine::Vector3& position,
                                    const engine::Vector3& size, bool trigger = false) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(position);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return g;
}

}  // namespace test_support
