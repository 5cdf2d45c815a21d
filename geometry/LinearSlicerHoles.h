#pragma once
// Straight slice from one hole into another: one piece whose two holes are
// joined along the segment.

#include "geometry/Pair2D.h"
#include "geometry/Polygon2D.h"
#include "geometry/Slice2D.h"

namespace geometry {

class LinearSlicerHoles {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                            const Polygon2DPtr& holeB);
};

}  // namespace geometry
