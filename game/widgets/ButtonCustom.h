#pragma once
// A button that, when `isOpenClickScale` is on, shrinks to `pressScale`
// while it is held and grows back to 1 on release, each over
// `scaleDuration`, after the button's own press and release handling.

#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "game/widgets/PressScale.h"

namespace game {

class ButtonCustom : public engine::Button {
    ENGINE_COMPONENT(ButtonCustom)
public:
    bool isOpenClickScale = false;
    engine::Vector3 pressScale{0.8f, 0.8f, 0.8f};
    float scaleDuration = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    PressScale scale_;
};

}  // namespace game
