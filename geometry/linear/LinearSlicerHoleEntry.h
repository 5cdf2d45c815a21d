#pragma once
// Straight slice with one end in a hole (the hole is opened to the outside)
// or both ends in the same hole (an island may be cut off).

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class LinearSlicerHoleEntry {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                            const Polygon2DPtr& holeB);
    // The same cut with its pieces appended to `pieces`, for a part whose
    // ends are known to lie outside the material; false when it cuts nothing.
    // `bound`, when given, is at least |x| + |y| of every point of the
    // polygon (it only speeds the walks up).
    static bool Cut(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                    const Polygon2DPtr& holeB, PolygonList& pieces, double bound = -1.0);
};

}  // namespace geometry
