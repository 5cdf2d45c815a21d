#pragma once
// A scroll view: drags move the content rectangle inside the viewport
// rectangle, clamped to the content's edges, and a released drag glides on
// with decelerating velocity. onValueChanged reports the normalised
// position (0 at the bottom or left edge, 1 at the top or right) whenever
// the content has moved, once per frame in the late pass.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UIEvent<Vector2> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void OnDisable() override;
    void LateUpdate() override;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    const Vector2& velocity() const { return velocity_; }
    // Sets the content gliding, as a released fling does.
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* ViewRect() const;
    // The content's and the viewport's rectangles in the viewport's space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // How far the content must move on each axis to stay inside its range.
    Vector2 ClampOffset(const Vector2& delta) const;
    bool LocalPointer(const PointerEventData& eventData, Vector2& local) const;
    void MoveContent(const Vector2& anchoredPosition);

    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};      // pointer at the drag's start, viewport space
    Vector2 contentStart_{0.0f};      // content's anchored position then
    Vector2 velocity_{0.0f};          // viewport units per second
    Vector2 previousPosition_{0.0f};  // anchored position at the last late pass
    // Rectangles last reported through onValueChanged.
    Rect reportedContent_{};
    Rect reportedView_{};
    bool reported_ = false;
};

}  // namespace engine
