#pragma once
// Frame animation of a sprite renderer: it loops until StopPlay. Starting
// with mStartPlay sets it playing but leaves the component's enabled flag
// as it is.

#include "engine/render/SpriteRenderer.h"
#include "framework/core/anim/FrameAnimation.h"

namespace Corvane {

class USpriteAnimation : public FrameAnimation<engine::SpriteRenderer> {
    ENGINE_COMPONENT(USpriteAnimation)
public:
    void Start() override;
    void Update() override;
};

}  // namespace Corvane
