/*
 * Computes UI rectangles from anchors, pivot and size delta, and keeps the anchored position and
 * the Transform's local position in step. Apply writes the Transform and remembers what it wrote;
 * Sync compares against that record to turn a direct move into a new anchored position. Setters
 * therefore run Sync before changing a value and apply the layout afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

namespace {
// Replaces NaN or infinity per component, so one bad value cannot spread through the subtree's
// positions.
Vector2 Finite(const Vector2& v) {
    return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f};
}
}  // namespace

void RectTransform::Fields(FieldVisitor& v) {
    // Brings in any direct Transform move first, so that visitors see the current anchored
    // position.
    Sync();
    v.Field("anchorMin", anchorMin_);
    v.Field("anchorMax", anchorMax_);
    v.Field("pivot", pivot_);
    v.Field("sizeDelta", sizeDelta_);
    v.Field("anchoredPosition", anchoredPosition_);
    // The anchored position just read (or written) is the one that counts.
    written_ = false;
}

void RectTransform::Awake() {
    ApplyLayoutTree();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 parentSize{0.0f};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Parent width 200, anchors 0.25 to 0.75 and size delta 20 give 200 * 0.5 + 20 = 120; a 0.5
    // pivot then puts the left edge at -60.
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {0.0f, 0.0f};
    const Rect pr = p->rect();
    // The pivot picks the point between the two anchors, here as a fraction of the parent's
    // rectangle.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vector2(pr.x, pr.y) + pr.size() * anchor;
}

void RectTransform::Sync() const {
    if (!written_ || !transform()) return;
    const Vector3 lp = transform()->localPosition();
    const Vector2 now{lp.x, lp.y};
    if (transform()->parent() != writtenParent_) {
        // Under a new parent the old reference means nothing, so the offset is taken from the new
        // parent's rectangle.
        anchoredPosition_ = now - AnchorReference();
    } else if (now != writtenPosition_) {
        // Uses the reference of the last write: the parent may have been resized since, and that
        // change must not count as a move.
        anchoredPosition_ = now - writtenReference_;
    } else {
        return;
    }
    writtenPosition_ = now;
    writtenParent_ = transform()->parent();
    writtenReference_ = now - anchoredPosition_;
}

void RectTransform::Apply() {
    Transform* t = transform();
    if (!t) return;
    Sync();
    const Vector2 ref = AnchorReference();
    const Vector2 pos = ref + anchoredPosition_;
    const Vector3 lp = t->localPosition();
    // Layout owns only x and y; the z set on the Transform is kept.
    if (lp.x != pos.x || lp.y != pos.y) t->SetLocalPosition({pos.x, pos.y, lp.z});
    written_ = true;
    writtenPosition_ = pos;
    writtenReference_ = ref;
    writtenParent_ = t->parent();
}

void RectTransform::ApplyLayoutTree() {
    Apply();
    if (!transform()) return;
    for (Transform* c : transform()->children())
        if (auto* r = c->GetComponent<RectTransform>()) r->ApplyLayoutTree();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    Sync();
    anchorMin_ = Finite(v);
    ApplyLayoutTree();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    Sync();
    anchorMax_ = Finite(v);
    ApplyLayoutTree();
}
void RectTransform::SetPivot(const Vector2& v) {
    Sync();
    pivot_ = Finite(v);
    ApplyLayoutTree();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    Sync();
    sizeDelta_ = Finite(v);
    ApplyLayoutTree();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    // Without this, the Sync inside Apply would see a pending direct move and overwrite the new
    // value.
    Sync();
    anchoredPosition_ = Finite(v);
    // The rectangle's size is unchanged, so the children's local positions still hold and the
    // subtree is not walked.
    Apply();
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 change = Finite(v) - offsetMin();
    Sync();
    sizeDelta_ -= change;
    // Keeps the opposite corner fixed. With size delta 100, pivot 0.5 and position 0, moving the
    // minimum from -50 to -30 gives size 80 and position 10, so the maximum stays at 50.
    anchoredPosition_ += change * (Vector2(1.0f) - pivot_);
    ApplyLayoutTree();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 change = Finite(v) - offsetMax();
    Sync();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    ApplyLayoutTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 parentSize{0.0f};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 sd = sizeDelta_;
    // Inverse of the size formula in rect(): for 150 in a parent of 200 with anchors spanning
    // half, the delta is 50.
    sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    if (!transform()) return;
    for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(corners[i]);
}

}  // namespace engine
