#pragma once
// Draws the mesh of the object's MeshFilter with its material.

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
