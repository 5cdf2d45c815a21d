#pragma once
// The scale tween of a pressed or released button: one at a time, so a
// release during the press's tween takes over from where the press got to.

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class PressScale {
public:
    // Tweens `t`'s scale to `scale` over `duration`, stopping the tween before.
    void To(engine::Transform* t, const engine::Vector3& scale, float duration);

private:
    engine::TweenHandle tween_;
};

}  // namespace game
