#pragma once
// Straight slice with both ends outside the outline: splits the polygon in
// two along the segment.

#include "geometry/Pair2D.h"
#include "geometry/Polygon2D.h"
#include "geometry/Slice2D.h"

namespace geometry {

class LinearSlicerPlain {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const Pair2D& slice);
    // The same cut with its pieces appended to `pieces`; false when it cuts
    // nothing. `bound`, when given, is at least |x| + |y| of every outline
    // point (it only speeds the walk up).
    static bool Cut(const Polygon2D& polygon, const Pair2D& slice, PolygonList& pieces, double bound = -1.0);
};

}  // namespace geometry
