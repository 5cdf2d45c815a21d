#pragma once
// Static walks over point lists. Every result is a new list holding the
// input's own point objects (and new crossing points); inputs never change.

#include "geometry/Pair2D.h"
#include "geometry/Vector2D.h"

namespace engine {
class Transform;
}

namespace geometry {

class Vector2DList {
public:
    // The list rotated to start at the element identical to `point`; empty
    // when no element is that object.
    static PointList GetListStartingPoint(const PointList& pointsList, const Vector2DPtr& point);
    // The closed outline walked from its first crossing with `line`: with one
    // crossing X on edge k, X, p[k], ..., p[k-1], X (two distinct crossing
    // objects at the same place). No crossing: empty.
    static PointList GetListStartingIntersectLine(const PointList& pointsList, const Pair2D& line);
    // The same walk against a path.
    static PointList GetListStartingIntersectSlice(const PointList& pointsList, const PointList& slice);
    // The same points by increasing distance to `point`; ties keep their order.
    static PointList GetListSortedToPoint(const PointList& pointsList, const Vector2D& point);
    // Local points of `transform` mapped to the world (single precision).
    static PointList PointsToWorldSpace(const engine::Transform& transform, const PointList& pointsList);
};

}  // namespace geometry
