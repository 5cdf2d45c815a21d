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
};

}  // namespace geometry
