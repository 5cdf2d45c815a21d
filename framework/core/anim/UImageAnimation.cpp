/*
 * Drives the image once a frame: NextFrame decides whether a step is due, EndCycle applies the
 * stop rules when the index wraps, and ShowFrame writes the sprite.
 */
#include "framework/core/anim/UImageAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UImageAnimation);

void UImageAnimation::Fields(engine::FieldVisitor& v) {
    FrameAnimation::Fields(v);
    v.Field("mPlayOne", mPlayOne);
    v.Field("mPlayCount", mPlayCount);
    v.Field("mPlayOneInactive", mPlayOneInactive);
    v.Field("mPlayCountSign", mPlayCountSign);
}

void UImageAnimation::Start() {
    FindTarget();
    if (mStartPlay) Play();
}

void UImageAnimation::Reset() {
    mPlayCountSign = 0;
    mIndex = 0;
    mIsPlay = false;
}

void UImageAnimation::Update() {
    const Tick tick = NextFrame();
    if (tick == Tick::None) return;
    if (tick == Tick::CycleEnd) EndCycle();
    // Runs after a stop too: the index is then 0, so the image is left on its first sprite.
    ShowFrame();
}

void UImageAnimation::EndCycle() {
    if (mPlayOne) mIsPlay = false;
    if (mPlayOneInactive) {
        gameObject()->SetActive(false);
        mIsPlay = false;
    }
    if (mPlayCount > 0 && mPlayCountSign >= mPlayCount) {
        gameObject()->SetActive(false);
        mIsPlay = false;
        mPlayCountSign = 0;
    }
    // Also runs after the reset above, so the next play starts with one cycle counted.
    ++mPlayCountSign;
}

}  // namespace Corvane
