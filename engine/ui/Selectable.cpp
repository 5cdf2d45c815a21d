/*
 * Keeps a control's pointer flags and turns them, together with the interactable checks, into one
 * state whose colour is faded onto the target graphic. The four pointer handlers change a flag and
 * then call ApplyTransition, which OnEnable and LateUpdate call too. The state is derived anew on
 * each call and not stored, so the two flags are the only pointer state to keep right.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The colour block is visited as separate flat fields beside the others, not as a nested object.
void Selectable::Fields(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("transition", transition);
    v.Field("normalColor", colors.normalColor);
    v.Field("highlightedColor", colors.highlightedColor);
    v.Field("pressedColor", colors.pressedColor);
    v.Field("selectedColor", colors.selectedColor);
    v.Field("disabledColor", colors.disabledColor);
    v.Field("colorMultiplier", colors.colorMultiplier);
    v.Field("fadeDuration", colors.fadeDuration);
    v.Field("targetGraphic", targetGraphic);
}

void Selectable::Awake() {
    // A graphic already assigned wins; the one on the same object is only the default.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Forget the pointer, or the control could come back from being disabled still pressed or
    // highlighted.
    isPointerInside_ = isPointerDown_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
        g->SetCanvasRendererColor(Color::White());
}

// Groups and the flag may change at any time; the tint follows each frame.
void Selectable::LateUpdate() {
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::StateOf(gameObject()).interactable;
}

// The order of the tests is the priority. Disabled hides the pointer flags without clearing them,
// and Pressed beats Highlighted, so a press dragged off the control stays Pressed until the
// pointer is released.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha as well as the colour: a disabled alpha of 0.5 with a multiplier
    // of 2 fades to 1.0.
    g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPointerDown_ = true;
    ApplyTransition();
}
void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    ApplyTransition();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ApplyTransition();
}
void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ApplyTransition();
}

}  // namespace engine
