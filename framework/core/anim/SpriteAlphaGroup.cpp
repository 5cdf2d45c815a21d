/*
 * Runs the colour blend as a countdown. Start copies both colours and takes the whole duration
 * from mTimer; Update then lowers mTimer each frame and paints the group by the share of time
 * left. The blend reads the copies mAC and mEC, so changing mStartColor or mEndColor after Start
 * does not affect it.
 */
#include "framework/core/anim/SpriteAlphaGroup.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(SpriteAlphaGroup);

namespace {

// `t` bounced back and forth over [0, length]; 0 for an empty range.
float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float period = 2.0f * length;
    // Rounding down keeps m within one period for negative t too: with length 2, t = -0.5 gives m
    // = 3.5 and the result 0.5.
    const float m = t - std::floor(t / period) * period;
    return length - std::fabs(m - length);
}

engine::Color Blend(const engine::Color& a, const engine::Color& b, float t) {
    return {engine::Mathf::Lerp(a.r, b.r, t), engine::Mathf::Lerp(a.g, b.g, t),
            engine::Mathf::Lerp(a.b, b.b, t), engine::Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

void SpriteAlphaGroup::Fields(engine::FieldVisitor& v) {
    v.Field("mGroup", mGroup);
    v.Field("mTimer", mTimer);
    v.Field("mLerpTime", mLerpTime);
    v.Field("mIsPlayerAnima", mIsPlayerAnima);
    v.Field("mStartColor", mStartColor);
    v.Field("mEndColor", mEndColor);
    v.Field("mAC", mAC);
    v.Field("mEC", mEC);
    v.Field("mIsTestPlayerAnima", mIsTestPlayerAnima);
}

void SpriteAlphaGroup::Start() {
    mAC = mStartColor;
    mEC = mEndColor;
    mLerpTime = mTimer;
}

void SpriteAlphaGroup::SetColor(const engine::Color& color) {
    for (const auto& renderer : mGroup)
        if (engine::SpriteRenderer* r = renderer.get()) r->color = color;
}

void SpriteAlphaGroup::Update() {
    if (mIsPlayerAnima) {
        mTimer -= engine::Time::deltaTime();
        // An empty duration blends straight to the end colour.
        const float p = PingPong(mTimer, mLerpTime);
        // The share left weighs the start colour: 1.5 of 2 seconds left gives 0.75 of mAC.
        SetColor(Blend(mEC, mAC, mLerpTime > 0.0f ? p / mLerpTime : 0.0f));
        if (mTimer <= 0.0f) {
            mIsPlayerAnima = false;
            mTimer = 0;
            // The last step can overshoot zero, where PingPong rises again, so the exact end
            // colour is set here.
            SetColor(mEC);
        }
    }
    // Tested after the blend, so a request starts moving the colours on the next frame.
    if (mIsTestPlayerAnima) {
        mIsPlayerAnima = true;
        mIsTestPlayerAnima = false;
    }
}

}  // namespace Corvane
