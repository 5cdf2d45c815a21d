#pragma once
// Straight slice from one hole into another: one piece whose two holes are
// joined along the segment.

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class LinearSlicerHoles {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                            const Polygon2DPtr& holeB);
    // The same cut with its piece appended to `pieces`; false when it cuts
    // nothing. `bound`, when given, is at least |x| + |y| of every point of
    // the polygon (it only speeds the walks up).
    static bool Cut(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                    const Polygon2DPtr& holeB, PolygonList& pieces, double bound = -1.0);
};

}  // namespace geometry
