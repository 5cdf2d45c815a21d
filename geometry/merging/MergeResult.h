#pragma once
// The result of a merge: the merged polygons, the points of the stretches
// that were tried and the merge lines that were applied.

#include <memory>
#include <vector>

#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class MergeResult;
using MergeResultPtr = std::shared_ptr<MergeResult>;

class MergeResult {
public:
    PolygonList polygons;
    PointList collisions;
    std::vector<PointListPtr> slices;

    // An empty result; the list is not stored.
    static MergeResultPtr Create(const PointList& slice);

    void AddPolygon(Polygon2DPtr polygon) { polygons.push_back(std::move(polygon)); }
    void AddCollision(Vector2DPtr point) { collisions.push_back(std::move(point)); }
    // Stores the list itself.
    void AddSlice(PointListPtr slice) { slices.push_back(std::move(slice)); }
};

}  // namespace geometry
