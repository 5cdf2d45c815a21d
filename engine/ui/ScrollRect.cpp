/*
 * Moves the content in response to drags, glides and direct position changes, with all limits
 * measured in the viewport's space. Drag events place the content relative to where the drag
 * began; LateUpdate then glides if no drag is on, clamps, samples the drag's speed and reports
 * changes. Both paths share ClampOffset, which predicts the content's place after a planned move
 * and returns the correction.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);

namespace {
// Below this speed (viewport units per second) a glide stops.
constexpr float kRestSpeed = 1.0f;

// How far [lo, hi] must move to sit inside [viewLo, viewHi]; a range
// shorter than the view keeps its start (`alignHigh`: its high end) there.
float AxisOffset(float lo, float hi, float viewLo, float viewHi, bool alignHigh) {
    // For a view of 0 to 100, content 0 to 40 moves by 60 when aligned high. Longer content only
    // has to close a gap: 10 to 210 moves by -10, and -150 to 50 moves by 50.
    if (hi - lo <= viewHi - viewLo) return alignHigh ? viewHi - hi : viewLo - lo;
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0.0f;
}
}  // namespace

void ScrollRect::Fields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

void ScrollRect::OnDisable() {
    // Ends the drag here too, so re-enabling does not resume it or an old glide.
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* c = content.get();
    RectTransform* view = ViewRect();
    if (!c || !view) return false;
    viewBounds = view->rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Transform* vt = view->transform();
    Vector2 lo{INFINITY}, hi{-INFINITY};
    for (const Vector3& w : corners) {
        // Going through world space lets content and viewport have different parents, scales or
        // rotations; the result is the box around the four converted corners.
        const Vector3 p = vt->InverseTransformPoint(w);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    contentBounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

Vector2 ScrollRect::ClampOffset(const Vector2& delta) const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return Vector2(0.0f);
    Vector2 offset{0.0f};
    if (horizontal)
        offset.x = AxisOffset(cb.xMin() + delta.x, cb.xMax() + delta.x, vb.xMin(), vb.xMax(), false);
    // Short content sits at the top vertically but at the left horizontally, hence the differing
    // last argument.
    if (vertical) offset.y = AxisOffset(cb.yMin() + delta.y, cb.yMax() + delta.y, vb.yMin(), vb.yMax(), true);
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return Vector2(0.0f);
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // Content that fits has no scroll range to divide by, so the answer is just one end or the
        // other.
        if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
        // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(cb.xMin(), cb.width, vb.xMin(), vb.width), axis(cb.yMin(), cb.height, vb.yMin(), vb.height)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    Rect cb, vb;
    if (!Bounds(cb, vb) || !std::isfinite(x) || cb.width <= vb.width) return;
    // Inverse of normalizedPosition: 0.25 with 200 hidden puts the content's left edge at -50.
    // Values outside 0 to 1 are not limited here; the next late pass pulls the content back.
    const float target = vb.xMin() - x * (cb.width - vb.width);
    MoveContent(content->anchoredPosition() + Vector2(target - cb.xMin(), 0.0f));
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Rect cb, vb;
    if (!Bounds(cb, vb) || !std::isfinite(y) || cb.height <= vb.height) return;
    const float target = vb.yMin() - y * (cb.height - vb.height);
    MoveContent(content->anchoredPosition() + Vector2(0.0f, target - cb.yMin()));
}

void ScrollRect::MoveContent(const Vector2& anchoredPosition) {
    RectTransform* c = content.get();
    if (c && c->anchoredPosition() != anchoredPosition) c->SetAnchoredPosition(anchoredPosition);
}

bool ScrollRect::LocalPointer(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = ViewRect();
    if (!view) return false;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // With no canvas above, the null camera makes the pointer position count as world units.
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press catches gliding content even if no drag follows.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    // If the pointer cannot be projected, no drag starts and OnDrag ignores the events that
    // follow.
    if (!LocalPointer(eventData, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalPointer(eventData, local)) return;
    const Vector2 current = content->anchoredPosition();
    // Measured from the drag's start rather than added up per event, so after overshooting an edge
    // the pointer must come back before the content moves again.
    Vector2 target = contentStart_ + (local - pointerStart_);
    if (!horizontal) target.x = current.x;
    if (!vertical) target.y = current.y;
    // The bounds reflect the current position, so the clamp needs the move from there, not from
    // the drag's start.
    MoveContent(target + ClampOffset(target - current));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, and LateUpdate turns it into the glide.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 current = c->anchoredPosition();
    Vector2 position = current;
    if (!dragging_ && velocity_ != Vector2(0.0f)) {
        if (inertia && dt > 0.0f) {
            // The power makes the decay independent of frame rate: at rate 0.135, half a second
            // leaves about 0.37 of the speed, in one step or many.
            velocity_ *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_.x) < kRestSpeed) velocity_.x = 0.0f;
            if (std::abs(velocity_.y) < kRestSpeed) velocity_.y = 0.0f;
            position += velocity_ * dt;
        } else {
            velocity_ = Vector2(0.0f);
        }
    }
    // Runs even at rest, so content is also pulled back after it or the viewport is resized.
    const Vector2 offset = ClampOffset(position - current);
    position += offset;
    // Reaching an edge stops that axis only; the other keeps gliding.
    if (offset.x != 0.0f) velocity_.x = 0.0f;
    if (offset.y != 0.0f) velocity_.y = 0.0f;
    MoveContent(position);
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 measured = (position - previousPosition_) / dt;
        // Blending smooths uneven pointer input: a 0.02 s frame takes 20% of the new sample, and
        // frames of 0.1 s or more take all of it.
        velocity_ = glm::mix(velocity_, measured, std::min(dt * 10.0f, 1.0f));
    }
    // Recorded without a drag too, so a new drag's first sample does not span older movement.
    previousPosition_ = position;

    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    // Comparing both rectangles means a resize is reported as well as a move; the first successful
    // pass always reports.
    if (reported_ && cb == reportedContent_ && vb == reportedView_) return;
    reported_ = true;
    // Stored before the listeners run, so if one of them moves the content, the next pass sees a
    // difference and reports it.
    reportedContent_ = cb;
    reportedView_ = vb;
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
