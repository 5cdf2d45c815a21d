#include "game/widgets/PressScale.h"

namespace game {

void PressScale::To(engine::Transform* t, const engine::Vector3& scale, float duration) {
    if (tween_) tween_->Kill();
    tween_ = engine::Tween::Scale(t, scale, duration);
}

}  // namespace game
