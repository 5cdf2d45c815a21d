#pragma once
// Marks the mesh of its object's MeshFilter as walkable geometry of one
// navigation area; NavMesh::BuildFromScene gathers every marked mesh.

#include "engine/core/Component.h"

namespace engine {

class NavMeshSource : public Component {
    ENGINE_COMPONENT(NavMeshSource)
public:
    int area = 0;  // 0..15

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
