#pragma once
// Frame animation of a UI image. A cycle's end may stop it (mPlayOne),
// deactivate its object (mPlayOneInactive) or, once mPlayCount cycles were
// counted before this one, deactivate it and start the count again. The
// count is compared before it is raised, so a fresh start with mPlayCount
// n runs n + 1 cycles; later plays run n.

#include <cstdint>

#include "engine/ui/Image.h"
#include "framework/core/anim/FrameAnimation.h"

namespace Corvane {

class UImageAnimation : public FrameAnimation<engine::Image> {
    ENGINE_COMPONENT(UImageAnimation)
public:
    bool mPlayOne = false;
    std::int32_t mPlayCount = -1;  // no limit when 0 or less
    bool mPlayOneInactive = false;
    std::int32_t mPlayCountSign = 0;  // cycles counted

    // Count and frame back to 0; stops.
    void Reset();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    void EndCycle();
};

}  // namespace Corvane
