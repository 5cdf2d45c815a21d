#pragma once
// The boxes of a polygon's holes, so that the tests of a point or a path
// against every hole skip the holes it cannot meet: a point outside a ring's
// box is not inside it, and a crossing lies within crossing reach of both
// segments' boxes. Each answer is the one of the Polygon2D method named.

#include <vector>

#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class HoleBoxes {
public:
    // Keeps a reference to `polygon`, whose rings must not change meanwhile.
    explicit HoleBoxes(const Polygon2D& polygon);

    Polygon2DPtr PointInHole(const Vector2D& point) const;
    bool PointInPoly(const Vector2D& point) const;
    PointList GetListLineIntersectPoly(const Pair2D& line) const;
    PolygonList GetListSliceIntersectHoles(const PointList& slice) const;

    // The box of `points` grown by the reach of a crossing of segments
    // between them and any ring of the polygon.
    Box Reach(const PointList& points) const;
    // Whether a segment crossing hole `i` can lie within `reach`.
    bool Near(size_t i, const Box& reach) const { return boxes_[i].Meets(reach); }

private:
    const Polygon2D& polygon_;
    std::vector<Box> boxes_;  // each hole's; all of the plane when not finite
    double extent_ = 0.0;     // the largest |x| or |y| of the polygon's points
};

}  // namespace geometry
