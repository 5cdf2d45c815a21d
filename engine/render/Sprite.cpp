/*
 * Builds sprites from a texture and a pixel rectangle, and turns that rectangle into world-unit
 * bounds around the pivot.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite::Create: no texture");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is caught too.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Errorf("Sprite::Create: pixels per unit must be positive, got {}", pixelsPerUnit);
        pixelsPerUnit = 100.0f;
    }
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->SetName(s->texture_->name());
    return s;
}

Bounds Sprite::bounds() const {
    // A 200x100 rect at 100 pixels per unit is 2 by 1 units; with pivot (0.5, 0) the bounds run
    // from (-1, 0) to (1, 1).
    const float w = rect_.width / pixelsPerUnit_, h = rect_.height / pixelsPerUnit_;
    Bounds b;
    b.SetMinMax({-pivot_.x * w, -pivot_.y * h, 0.0f}, {(1.0f - pivot_.x) * w, (1.0f - pivot_.y) * h, 0.0f});
    return b;
}

}  // namespace engine
