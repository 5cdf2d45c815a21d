#pragma once
// Merging a second polygon into one: along the second one's outline.

#include "geometry/MergeResult.h"
#include "geometry/Polygon2D.h"

namespace geometry {

class PolygonMerger {
public:
    static MergeResultPtr MergePolygon(const Polygon2DPtr& polygon, const Polygon2D& mergePolygon);
};

}  // namespace geometry
