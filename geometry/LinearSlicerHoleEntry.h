#pragma once
// Straight slice with one end in a hole (the hole is opened to the outside)
// or both ends in the same hole (an island may be cut off).

#include "geometry/Pair2D.h"
#include "geometry/Polygon2D.h"
#include "geometry/Slice2D.h"

namespace geometry {

class LinearSlicerHoleEntry {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                            const Polygon2DPtr& holeB);
};

}  // namespace geometry
