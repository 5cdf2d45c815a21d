/*
 * Steps the sprite renderer through its frames; a cycle's end is shown like any other step, from
 * index 0.
 */
#include "framework/core/anim/USpriteAnimation.h"

#include "engine/core/ComponentRegistry.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(USpriteAnimation);

void USpriteAnimation::Start() {
    FindTarget();
    if (!mStartPlay) return;
    mIsPlay = true;
    SetTime();
}

void USpriteAnimation::Update() {
    if (NextFrame() != Tick::None) ShowFrame();
}

}  // namespace Corvane
