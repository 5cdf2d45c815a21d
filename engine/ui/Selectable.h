/*
 * Declares the state that derived controls build on: public settings, a graphic to tint and two
 * protected pointer flags. A derived class that overrides Fields or OnEnable has to call the
 * version here as well, or the shared settings are not visited and the first tint waits for
 * LateUpdate.
 */
#pragma once
// Base of UI controls: interactable flag (with the canvas groups above),
// pointer state, and a colour tint of the target graphic per state.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// One tint per state. The tints are multiplied by colorMultiplier before use, and fadeDuration is
// handed to the cross-fade unchanged.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // May be empty: Awake then looks on the same object, and without a graphic the tint is
    // skipped.
    Handle<Graphic> targetGraphic;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Interactable itself and under every canvas group above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void ApplyTransition();
    // Written by the pointer handlers and cleared in OnDisable; call ApplyTransition after a
    // change to show it at once.
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
};

}  // namespace engine
