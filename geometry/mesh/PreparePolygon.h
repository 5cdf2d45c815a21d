#pragma once
// Shrinks the material of a polygon by a hair before the Delaunay path, so
// that holes never touch the outline: every edge moves sideways by
// 0.001 x multiplier (inward on a clockwise outline for 1, outward on a
// clockwise hole for -1) and each corner is the crossing of its two moved
// edges. A corner whose moved edges do not cross (collinear neighbours, or
// a corner too sharp) is dropped. The edges of a corner run to the nearest
// ring points farther from it than the shift, so that repeated points and
// edges shorter than the shift do not drop their corners. A corner whose
// moved edges meet outside the material (beyond the ends of a needle's
// edges, or past another edge) moves by the shift only.

#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class PreparePolygon {
public:
    // Normalises `polygon` in place; answers a new list of new points.
    static PointList Get(Polygon2D& polygon, float multiplier);
    // The same points into `result` (cleared first).
    static void Get(Polygon2D& polygon, float multiplier, PointList& result);
};

}  // namespace geometry
