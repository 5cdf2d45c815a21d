#pragma once
// Press feedback for any UI object: when created it takes the object's
// pointer-event forwarder and sets its down and up handlers (replacing any
// set before) to tween the object's scale to `pressScale` and back to
// `normalScale`, each over `scaleDuration`.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/widgets/PressScale.h"

namespace game {

class ButtonEventScale : public engine::Component {
    ENGINE_COMPONENT(ButtonEventScale)
public:
    engine::Vector3 pressScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 normalScale{1.0f, 1.0f, 1.0f};
    float scaleDuration = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    PressScale scale_;
};

}  // namespace game
