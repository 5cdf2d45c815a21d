#pragma once
// A box obstacle of the navigation mesh: while it is enabled with carving,
// NavMesh::BuildFromScene cuts its box (axis-aligned in world space, widened
// by the agent's radius) out of the walkable surface.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class NavMeshObstacle : public Component {
    ENGINE_COMPONENT(NavMeshObstacle)
public:
    Vector3 center{0.0f};  // in the object's space
    Vector3 size{1.0f, 1.0f, 1.0f};
    bool carving = true;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
