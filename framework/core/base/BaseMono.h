#pragma once
// Component base that withdraws its event registrations when destroyed.

#include "engine/core/Component.h"
#include "framework/core/base/EventControl.h"

namespace Corvane {

class BaseMono : public engine::Component {
public:
    // Destruction step: every handler registered through eventc leaves the bus.
    void OnDestroy() override { eventc.UnRegisterEvent(); }

    EventControl eventc;
};

}  // namespace Corvane
