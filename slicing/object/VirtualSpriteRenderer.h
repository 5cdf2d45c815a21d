#pragma once
// The state of a sprite renderer, kept so that pieces can be cut out of the
// sprite after the renderer is gone. Shared by an object and its pieces.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace slicing {

class VirtualSpriteRenderer {
public:
    static inline std::string defaultSortingLayerName = "Default";

    std::shared_ptr<engine::Sprite> sprite;
    std::int32_t sortingLayerID = 0;
    std::string sortingLayerName = defaultSortingLayerName;
    std::int32_t sortingOrder = 0;
    engine::Color color = engine::Color::White();
    std::shared_ptr<engine::Material> material;
    bool flipX = false;
    bool flipY = false;

    VirtualSpriteRenderer() = default;
    // Reads the renderer; the material is a new copy of its shared one.
    explicit VirtualSpriteRenderer(const engine::SpriteRenderer& renderer);
};

using VirtualSpriteRendererPtr = std::shared_ptr<VirtualSpriteRenderer>;

}  // namespace slicing
