#pragma once
// Matches its canvas scaler to the screen's width on tall screens, to its
// height otherwise.

#include "engine/core/Component.h"

namespace Torvik::Bramble::RvSDK {

class RvViewAdjust : public engine::Component {
    ENGINE_COMPONENT(RvViewAdjust)
public:
    // Width over height below which the width is matched.
    static constexpr float kTallAspect = 0.5622189f;

    void Awake() override;
};

}  // namespace Torvik::Bramble::RvSDK
