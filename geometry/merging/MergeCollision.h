#pragma once
// One merge stretch classified against one polygon: its crossings and the
// points outside the material, in stretch order.

#include <cstdint>
#include <vector>

#include "geometry/merging/MergeCollisionPoint.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class MergeCollision {
public:
    // A segment of the stretch crosses the polygon three times or more.
    bool unsupported = false;
    std::int32_t collisionCount = 0;
    std::vector<MergeCollisionPoint> points;

    MergeCollision(const Polygon2D& polygon, const PointList& stretch);

    // The point of the first and last entry; null without entries.
    Vector2DPtr First() const;
    Vector2DPtr Last() const;
    PointList GetPoints() const;
    void Reverse();
};

}  // namespace geometry
