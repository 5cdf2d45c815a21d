#pragma once
// Destroys its scene object once a little over 2 s of real time (time
// scale ignored) have passed since it started.

#include "engine/core/Component.h"
#include "geometry/TimerHelper.h"

namespace slicing {

class DestroyTimer : public engine::Component {
    ENGINE_COMPONENT(DestroyTimer)
public:
    void Start() override;
    void Update() override;

private:
    geometry::TimerHelper timer;
};

}  // namespace slicing
