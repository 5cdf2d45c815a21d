#pragma once
// A free-hand stretch that touches no hole: the polygon split in two.

#include "geometry/complex/ComplexCollision.h"
#include "geometry/complex/PieceFacts.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class ComplexSlicerPlain {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const PointList& stretch, ComplexCollision& collision,
                            PieceFacts* facts = nullptr);
};

}  // namespace geometry
