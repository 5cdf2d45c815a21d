#pragma once
// Draws the live particles of the object's ParticleSystem as quads facing
// the camera's depth axis, textured by the first material (white without
// one) and tinted by each particle's colour and the material's.

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer)
public:
    void Fields(FieldVisitor& v) override { Renderer::Fields(v); }
    void Draw(DrawList& list) override;
    Bounds bounds() const override;
};

}  // namespace engine
