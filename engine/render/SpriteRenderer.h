#pragma once
// Draws a sprite at its transform: colour, flips, sorting.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Fields(FieldVisitor& v) override;
    void Draw(DrawList& list) override;
    Bounds bounds() const override;
};

}  // namespace engine
