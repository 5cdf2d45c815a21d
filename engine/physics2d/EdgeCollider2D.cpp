/*
 * Turns a list of local points into Box2D edge segments. New points arrive through field visiting
 * or the setter, and both refuse a list with a non-finite value as a whole, keeping the previous
 * one. Building moves the points into body space, thins out near-duplicates and emits one
 * two-point shape per remaining segment.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics2d/internal/ShapeBuild.h"

namespace engine {

void EdgeCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    // The visitor may write straight into points_, so the old list has to be copied beforehand to
    // be restorable.
    std::vector<Vector2> before = points_;
    v.Field("points", points_);
    if (!shape_build::AllFinite(points_)) {
        Log::Errorf("EdgeCollider2D on \"{}\": points must be finite; the points were refused", name());
        points_ = std::move(before);
    }
}

void EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
    if (!shape_build::AllFinite(points)) {
        Log::Errorf("EdgeCollider2D on \"{}\": points must be finite; the points were refused", name());
        return;
    }
    points_ = points;
    MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const {
    // A chain through the points; points closer than the slop to the last
    // kept one are dropped.
    std::vector<glm::dvec2> chain;
    for (const Vector2& p : points_) {
        const glm::dvec2 q = toBody.Apply(glm::dvec2(p) + glm::dvec2(offset()));
        // The gap is measured after the transform, so a small scale can merge points that are well
        // apart locally.
        if (!chain.empty() && glm::length(q - chain.back()) <= shape_build::kLinearSlop) continue;
        chain.push_back(q);
    }
    // Three kept points give two edges, and fewer than two give none. Writing i + 1 < size()
    // avoids the unsigned wrap of size() - 1 on an empty chain.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        Shape2D s;
        s.kind = Shape2D::Kind::Edge;
        s.points = {Vector2(static_cast<float>(chain[i].x), static_cast<float>(chain[i].y)),
                    Vector2(static_cast<float>(chain[i + 1].x), static_cast<float>(chain[i + 1].y))};
        out.push_back(std::move(s));
    }
}

}  // namespace engine
