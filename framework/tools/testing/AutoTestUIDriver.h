#pragma once
// Drives the automated UI tester: every `interval` seconds (unscaled) it
// finds the top screen and operates one of its controls. A development aid,
// placed only on request (the game's --ui-test switch, a test scene).

#include "engine/core/Component.h"
#include "framework/tools/testing/AutoTestUI.h"

namespace Corvane {

class AutoTestUIDriver : public engine::Component {
    ENGINE_COMPONENT(AutoTestUIDriver)
public:
    static constexpr float kDefaultInterval = 1.0f;

    // Sets the tester's screen type and puts a driver on a persistent
    // object; returns the driver.
    static AutoTestUIDriver* Install(AutoTestUIType uiType, float interval = kDefaultInterval);

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    float interval = kDefaultInterval;

private:
    float elapsed_ = 0.0f;
};

}  // namespace Corvane
