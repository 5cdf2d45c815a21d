#pragma once
// Slices whose tool has an area: thick straight and free-hand cuts and a
// slicing polygon, each applied along its outline by the free-hand slice or
// punched out as a hole when it lies inside the material; and the loops a
// free-hand stroke draws inside the material, punched out as holes.

#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class LinearCut;
class ComplexCut;

class CutSlicer {
public:
    // The band cut along its outline (a Complex result), or punched out as
    // a hole when the polygon holds it (a LinearCut result).
    static Slice2DPtr LinearCutSlice(const Polygon2DPtr& polygon, const LinearCut& linearCut);
    // The same for a free-hand band; a band that crosses itself cuts nothing.
    static Slice2DPtr ComplexCutSlice(const Polygon2DPtr& polygon, const ComplexCut& complexCut);
    // Cut along the slicing polygon's outline under CutInside; the setting
    // is restored on return.
    static Slice2DPtr PolygonSlice(const Polygon2DPtr& polygon, const Polygon2DPtr& polygonSlice);
    // A slicing polygon over the list itself; null for fewer than three
    // points or an outline that crosses itself.
    static Polygon2DPtr CreateSlice(const PointListPtr& polygonSlice);
    // Under CutInside only: the polygon with every loop of `slice` that lies
    // in its material added as a hole; empty when there is none.
    static Slice2DPtr SlicePolygonInside(const Polygon2DPtr& polygon, const PointList& slice);
};

}  // namespace geometry
