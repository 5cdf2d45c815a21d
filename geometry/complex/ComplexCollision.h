#pragma once
// One free-hand stretch classified against one polygon: its crossings and
// the points in the material, in stretch order, the two ends moved just out
// of and just into the material, and the polygon's edges that it crosses.

#include <cstdint>
#include <vector>

#include "geometry/complex/ComplexCollisionPoint.h"
#include "geometry/complex/HoleBoxes.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class ComplexCollision {
public:
    std::vector<ComplexCollisionPoint> points;
    std::int32_t collisionCount = 0;
    // A segment of the stretch crosses the polygon three times or more.
    bool unsupported = false;
    Pair2D outerEnds;
    Pair2D innerEnds;
    bool insideCached = false;
    PointList insidePoints;
    std::vector<Pair2D> crossedEdges;

    // With `holes` (the boxes of the polygon's holes) the holes far from the
    // stretch are skipped; the result is the same.
    ComplexCollision(const Polygon2D& polygon, const PointList& stretch, const HoleBoxes* holes = nullptr);

    // The point of the first and last entry; null without entries.
    Vector2DPtr First() const;
    Vector2DPtr Last() const;
    PointList GetPoints() const;
    const PointList& GetPointsInside();
    // The inner ends around the inside points, each point dropped that lies
    // closer than 0.01 to the next one; the last inner end always stays.
    PointList GetPointsInsidePlus();
    // The outer first end, the inside points, the outer last end.
    PointList GetSlicePoints();
    void Reverse();
    // Reverses when `point` is nearer to Last than to First.
    void StartNear(const Vector2D& point);
};

}  // namespace geometry
