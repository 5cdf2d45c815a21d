#pragma once
// The stretches of a free-hand path between its crossings with a polygon's
// rings, shared by the free-hand slice and merge.

#include <vector>

#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class PathStretches {
public:
    // The stretches through the material (`inside`) or outside it, in path
    // order; each starts and ends at a crossing.
    static std::vector<PointList> Split(const Polygon2D& polygon, const PointList& path, bool inside);
    // Moves both end points of a stretch of two points or more `by` further
    // out along its end segments.
    static void PushEnds(PointList& stretch, double by);
};

}  // namespace geometry
