#pragma once
// The layout rectangle of a UI element, relative to its parent's rectangle:
// anchors (normalised corners in the parent), pivot (normalised point of its
// own rectangle), size delta (size beyond the anchors' span) and anchored
// position (pivot offset from the anchors' reference point). It drives the
// object's Transform local position; moving the Transform directly moves
// the anchored position, as the engine's editor does.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    bool CanDisable() const override { return false; }
    void Fields(FieldVisitor& v) override;
    void Awake() override;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);

    // Corners relative to the anchors' corners.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Makes the rectangle `size` long along `axis`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // The parent's rectangle transform, if any.
    RectTransform* parentRect() const;
    // Writes the Transform local position of this element and its subtree
    // from the layout (the UI system runs it before drawing and hit tests).
    void ApplyLayoutTree();

private:
    Vector2 AnchorReference() const;
    void Sync() const;
    void Apply();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    // What Apply last wrote, to notice direct moves of the Transform.
    mutable bool written_ = false;
    mutable Vector2 writtenPosition_{0.0f};
    mutable Vector2 writtenReference_{0.0f};
    mutable const Transform* writtenParent_ = nullptr;
};

}  // namespace engine
