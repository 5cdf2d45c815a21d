#pragma once
// Slices whose tool has an area: thick straight and free-hand cuts and a
// slicing polygon, each applied along its outline by the free-hand slice or
// punched out as a hole when it lies inside the material; and the loops a
// free-hand stroke draws inside the material, punched out as holes.

#include "geometry/Polygon2D.h"
#include "geometry/Slice2D.h"

namespace geometry {

class CutSlicer {
public:
    // Under CutInside only: the polygon with every loop of `slice` that lies
    // in its material added as a hole; empty when there is none.
    static Slice2DPtr SlicePolygonInside(const Polygon2DPtr& polygon, const PointList& slice);
};

}  // namespace geometry
