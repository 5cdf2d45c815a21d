#pragma once
// A sprite: a rectangle of a texture, its pivot and its pixels per unit.

#include <memory>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    static constexpr const char* kAssetType = "Sprite";

    // rect in texture pixels (y up); pivot normalised within the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }  // normalised
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Nine-slice border in pixels: left, bottom, right, top.
    Vector4 border{0.0f};
    // Local bounds in world units (pivot at the origin).
    Bounds bounds() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
