#pragma once
// Merging along a free-hand path: the area enclosed between the polygon's
// outline and each stretch of the path that leaves the material and comes
// back is added to the polygon.

#include <vector>

#include "geometry/merging/MergeCollision.h"
#include "geometry/merging/MergeResult.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class ComplexMerger {
public:
    // How far each stretch's ends are moved into the material.
    static inline float precision = 0.0001f;

    // Normalises `polygon` in place. When nothing merges, the input polygon
    // is the result's only polygon.
    static MergeResultPtr Merge(const Polygon2DPtr& polygon, const PointList& slice);
    // The stretches of `slice` outside the material, in path order.
    static std::vector<PointList> GetSplitSlices(const Polygon2D& polygon, const PointList& slice);
    static MergeResultPtr MergeStretch(const Polygon2D& polygon, const PointList& stretch);
    static MergeResultPtr MergePlain(const Polygon2D& polygon, const PointList& stretch,
                                     MergeCollision& collision);
};

}  // namespace geometry
