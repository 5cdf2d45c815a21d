/*
 * Runs the base button's handling first, then hands the scale change to the shared PressScale.
 */
#include "game/widgets/ButtonCustom.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ButtonCustom);

void ButtonCustom::Fields(engine::FieldVisitor& v) {
    Button::Fields(v);
    v.Field("isOpenClickScale", isOpenClickScale);
    v.Field("pressScale", pressScale);
    v.Field("scaleDuration", scaleDuration);
}

void ButtonCustom::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    // The last argument is the rest scale: shrinking a 100 wide graphic to 0.8 extends its hit
    // area by (1 / 0.8 - 1) * 100 / 2 = 12.5 on each side.
    if (isOpenClickScale) scale_.To(transform(), pressScale, scaleDuration, engine::Vector3(1.0f));
}

void ButtonCustom::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (isOpenClickScale) scale_.To(transform(), engine::Vector3(1.0f), scaleDuration, engine::Vector3(1.0f));
}

}  // namespace game
