#pragma once
// Frame-by-frame sprite animation on game time (so it follows the time
// scale): every mTimer seconds the next sprite of mSpriteAry goes to the
// target's `sprite`. The image and the sprite-renderer animations share it;
// they differ in what happens at the end of a cycle.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace Corvane {

template <class Target>
class FrameAnimation : public engine::Component {
public:
    engine::Handle<Target> mSR;  // the own one when not set
    float mTimer = 0;            // seconds per frame
    std::vector<std::shared_ptr<engine::Sprite>> mSpriteAry;
    std::int32_t mIndex = 0;  // frame shown
    float mStarTimer = 0;     // game time of the next frame change
    bool mIsPlay = false;
    bool mStartPlay = true;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("mSR", mSR);
        v.Field("mTimer", mTimer);
        v.Field("mSpriteAry", mSpriteAry);
        v.Field("mIndex", mIndex);
        v.Field("mStarTimer", mStarTimer);
        v.Field("mIsPlay", mIsPlay);
        v.Field("mStartPlay", mStartPlay);
    }

    void Play() {
        SetEnabled(true);
        mIsPlay = true;
        SetTime();
    }
    void SetTime() { mStarTimer = engine::Time::time() + mTimer; }
    void StopPlay() { mIsPlay = false; }

protected:
    enum class Tick { None, Next, CycleEnd };

    void FindTarget() {
        if (!mSR) mSR = GetComponent<Target>();
    }
    // Steps to the next frame when one is due; at the end of a cycle the
    // index is back at 0.
    Tick NextFrame() {
        if (!mIsPlay || mSpriteAry.empty() || !mSR || mStarTimer > engine::Time::time()) return Tick::None;
        SetTime();
        if (++mIndex < static_cast<std::int32_t>(mSpriteAry.size()) && mIndex >= 0) return Tick::Next;
        mIndex = 0;
        return Tick::CycleEnd;
    }
    void ShowFrame() {
        if (Target* target = mSR.get()) target->sprite = mSpriteAry[static_cast<std::size_t>(mIndex)];
    }
};

}  // namespace Corvane
