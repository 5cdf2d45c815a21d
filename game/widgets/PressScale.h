#pragma once
// The scale tween of a pressed or released button: one at a time, so a
// release during the press's tween takes over from where the press got to.
// While the object is scaled away from its rest scale, its graphic's hit
// area keeps the size it has at rest, so a press near the edge of a button
// that shrinks under the pointer still ends in a click, however long held.

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class PressScale {
public:
    // Tweens `t`'s scale to `scale` over `duration`, stopping the tween
    // before; `rest` is the scale of the object when not pressed.
    void To(engine::Transform* t, const engine::Vector3& scale, float duration, const engine::Vector3& rest);

private:
    engine::TweenHandle tween_;
};

}  // namespace game
