#pragma once
// Merging a second polygon into one: along the second one's outline.

#include "geometry/merging/MergeResult.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class PolygonMerger {
public:
    static MergeResultPtr MergePolygon(const Polygon2DPtr& polygon, const Polygon2D& mergePolygon);
};

}  // namespace geometry
