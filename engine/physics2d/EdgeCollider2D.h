#pragma once
// An open line through `points` (plus `offset`), solid from both sides.

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)
public:
    void Fields(FieldVisitor& v) override;
    const std::vector<Vector2>& points() const { return points_; }
    // Points that are not finite refuse the whole list.
    void SetPoints(const std::vector<Vector2>& points);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
