#pragma once
// The scene's vibration switch: plays one light haptic impact on Impact
// while vibrate is on. The last controller that woke is the instance.

#include "engine/core/Component.h"

namespace Marrow::Tidewell::Vibration {

class VibrationController : public engine::Component {
    ENGINE_COMPONENT(VibrationController)
public:
    // The live controller, or null.
    static VibrationController* instance();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // While vibrate is on, one light impact; otherwise nothing.
    void Impact();

    bool vibrate = false;
};

}  // namespace Marrow::Tidewell::Vibration
