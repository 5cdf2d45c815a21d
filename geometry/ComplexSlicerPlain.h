#pragma once
// A free-hand stretch that touches no hole: the polygon split in two.

#include "geometry/ComplexCollision.h"
#include "geometry/Slice2D.h"

namespace geometry {

class ComplexSlicerPlain {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const PointList& stretch, ComplexCollision& collision);
};

}  // namespace geometry
