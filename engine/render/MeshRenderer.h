#pragma once
// Draws the mesh of the object's MeshFilter: sub-mesh i with material i (a
// sub-mesh past the list draws untinted, as with no material), or the whole
// mesh with the first material when it has no sub-meshes.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    void Fields(FieldVisitor& v) override { Renderer::Fields(v); }
    void Draw(DrawList& list) override;
    Bounds bounds() const override;
};

}  // namespace engine
