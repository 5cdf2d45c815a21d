#pragma once
// A free-hand stretch from one hole to another: the two holes joined.

#include "geometry/complex/ComplexCollision.h"
#include "geometry/complex/PieceFacts.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class ComplexSlicerHoleToHole {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const PointList& stretch, ComplexCollision& collision,
                            PieceFacts* facts = nullptr);
};

}  // namespace geometry
