/*
 * Turns a sized, offset rectangle into one convex polygon in the body's frame. A new size just
 * marks the shapes dirty, and BuildShapes runs at the next rebuild.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics2d/internal/ShapeBuild.h"

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("size", size_);
    if (!std::isfinite(size_.x) || !std::isfinite(size_.y)) {
        Log::Errorf("BoxCollider2D on \"{}\": size must be finite", name());
        size_ = Vector2(1.0f);
    }
}

void BoxCollider2D::SetSize(const Vector2& s) {
    // A rejected size leaves the current box untouched, while Fields falls back to 1 by 1.
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
        Log::Errorf("BoxCollider2D on \"{}\": size must be finite", name());
        return;
    }
    size_ = s;
    MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const {
    // fabs lets a negative size give the same box as its positive twin. Size (2, 1) without offset
    // gives corners from (-1, -0.5) counter-clockwise to (-1, 0.5).
    const glm::dvec2 h(std::fabs(size_.x) * 0.5, std::fabs(size_.y) * 0.5);
    const glm::dvec2 o(offset());
    const ConvexParts::Part corners{
        toBody.Apply(o + glm::dvec2(-h.x, -h.y)), toBody.Apply(o + glm::dvec2(h.x, -h.y)),
        toBody.Apply(o + glm::dvec2(h.x, h.y)), toBody.Apply(o + glm::dvec2(-h.x, h.y))};
    if (!shape_build::AddConvex(corners, out))
        Log::Warningf("BoxCollider2D on \"{}\": the box of size ({}, {}) is too small to collide", name(),
                      size_.x, size_.y);
}

}  // namespace engine
