/*
 * Builds a capsule from up to three shapes: a circle at each end of the long axis and a rectangle
 * between them. Lengths are compared after scaling, so the round ends keep one radius even when
 * the two axes are scaled differently.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics2d/internal/ShapeBuild.h"

namespace engine {

void CapsuleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("size", size_);
    // The enum is visited through an int member and cast back, since the visitor may change it;
    // the range check below catches numbers that match neither direction.
    directionField_ = static_cast<int>(direction_);
    v.Field("direction", directionField_);
    direction_ = static_cast<CapsuleDirection2D>(directionField_);
    if (!std::isfinite(size_.x) || !std::isfinite(size_.y)) {
        Log::Errorf("CapsuleCollider2D on \"{}\": size must be finite", name());
        size_ = Vector2(0.5f, 1.0f);
    }
    if (direction_ != CapsuleDirection2D::Vertical && direction_ != CapsuleDirection2D::Horizontal)
        direction_ = CapsuleDirection2D::Vertical;
}

void CapsuleCollider2D::SetSize(const Vector2& s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
        Log::Errorf("CapsuleCollider2D on \"{}\": size must be finite", name());
        return;
    }
    size_ = s;
    MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    direction_ = d;
    MarkShapeDirty();
}

void CapsuleCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const {
    // Work along the capsule's own axes: `along` is the long axis.
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const glm::dvec2 across = vertical ? glm::dvec2(1, 0) : glm::dvec2(0, 1);
    const glm::dvec2 along = vertical ? glm::dvec2(0, 1) : glm::dvec2(1, 0);
    const double sAcross = glm::length(toBody.linear * across);
    const double sAlong = glm::length(toBody.linear * along);
    const double width = std::fabs(vertical ? size_.x : size_.y);
    const double length = std::fabs(vertical ? size_.y : size_.x);
    const double r = width * 0.5 * sAcross;  // world radius
    // Written as negated comparisons so that NaN is refused as well as zero; the collider then has
    // no shapes.
    if (!(r > 0.0) || !(sAlong > 0.0)) return;
    // Size (0.5, 1), vertical, at scale 2 gives r = 0.5, halfStraight = 1 - 0.5 = 0.5 and d =
    // 0.25. A capsule wider than it is long clamps to 0 and becomes a single circle.
    const double halfStraight = std::max(0.0, length * 0.5 * sAlong - r);
    const double d = halfStraight / sAlong;  // in local units
    const glm::dvec2 o(offset());
    shape_build::AddCircle(toBody.Apply(o + along * d), r, out);
    // With the centres this close, the first circle already covers the shape and the rectangle
    // would be a sliver.
    if (halfStraight <= shape_build::kLinearSlop) return;
    shape_build::AddCircle(toBody.Apply(o - along * d), r, out);
    const glm::dvec2 a = across * (width * 0.5);
    shape_build::AddConvex({toBody.Apply(o - a - along * d), toBody.Apply(o + a - along * d),
                            toBody.Apply(o + a + along * d), toBody.Apply(o - a + along * d)},
                           out);
}

}  // namespace engine
