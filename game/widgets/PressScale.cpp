#include "game/widgets/PressScale.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Grows the hit area of `t`'s graphic by what scaling from `rest` to `scale`
// takes off it (none when growing or at rest).
void KeepHitArea(engine::Transform* t, const engine::Vector3& scale, const engine::Vector3& rest) {
    auto* graphic = t ? t->GetComponent<engine::Graphic>() : nullptr;
    auto* rect = t ? t->GetComponent<engine::RectTransform>() : nullptr;
    if (!graphic || !rect) return;
    auto grow = [](float s, float r, float size) {
        return s > 0.0f && r > s ? (r / s - 1.0f) * size * 0.5f : 0.0f;
    };
    const engine::Rect r = rect->rect();
    const float x = grow(scale.x, rest.x, r.width), y = grow(scale.y, rest.y, r.height);
    graphic->raycastPadding = engine::Vector4(-x, -y, -x, -y);
}

}  // namespace

void PressScale::To(engine::Transform* t, const engine::Vector3& scale, float duration,
                    const engine::Vector3& rest) {
    if (tween_) tween_->Kill();
    KeepHitArea(t, scale, rest);
    tween_ = engine::Tween::Scale(t, scale, duration);
}

}  // namespace game
