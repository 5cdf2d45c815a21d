/*
 * Copies the drawing state of a sprite renderer into a plain object, sharing the sprite but
 * duplicating the material.
 */
#include "slicing/object/VirtualSpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace slicing {

VirtualSpriteRenderer::VirtualSpriteRenderer(const engine::SpriteRenderer& renderer)
    : sprite(renderer.sprite),
      sortingLayerID(renderer.sortingLayerID),
      sortingLayerName(renderer.sortingLayerName()),
      sortingOrder(renderer.sortingOrder),
      color(renderer.color),
      flipX(renderer.flipX),
      flipY(renderer.flipY) {
    // A renderer without a shared material leaves `material` null.
    if (renderer.sharedMaterial()) material = engine::Material::CopyOf(*renderer.sharedMaterial());
}

}  // namespace slicing
