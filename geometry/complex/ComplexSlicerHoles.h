#pragma once
// A free-hand stretch that touches one hole: from the outside into it, or
// out of it and back.

#include "geometry/complex/ComplexCollision.h"
#include "geometry/complex/PieceFacts.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class ComplexSlicerHoles {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const PointList& stretch, ComplexCollision& collision,
                            PieceFacts* facts = nullptr);
    // The stretch leaves `hole` into the material and comes back: the hole
    // grows by the material cut off.
    static Slice2DPtr SliceIntoSameHole(const Polygon2D& polygon, const Polygon2DPtr& hole,
                                        const PointList& stretch, ComplexCollision& collision,
                                        PieceFacts* facts = nullptr);
    // The hole opened to the outside along the stretch.
    static Slice2DPtr SliceFromOutsideToHole(const Polygon2D& polygon, const Polygon2DPtr& hole,
                                             const PointList& stretch, ComplexCollision& collision,
                                             PieceFacts* facts = nullptr);
};

}  // namespace geometry
