/*
 * Declares a stateless layer of static calls between the sliceable object and the geometry
 * slicers. The slicer headers are left to the source file, so users of this one depend just on the
 * shapes, cuts and results passed through. Cuts return a Slice2D, merges a MergeResult, and the
 * path helper a plain polygon.
 */
#pragma once
// The slicing algorithms as the sliceable object calls them: the object's
// world polygon first, then the cut.

#include <cstdint>

#include "geometry/complex/ComplexCut.h"
#include "geometry/linear/LinearCut.h"
#include "geometry/merging/MergeResult.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace slicing {

// Holds no data, so no call depends on state kept here by an earlier one.
class Dezera2RAlgorithms {
public:
    static geometry::Slice2DPtr LinearSlice(const geometry::Polygon2DPtr& polygon,
                                            const geometry::Pair2D& slice);
    static geometry::Slice2DPtr ComplexSlice(const geometry::Polygon2DPtr& polygon,
                                             const geometry::PointList& slice);
    static geometry::Slice2DPtr PointSlice(const geometry::Polygon2DPtr& polygon,
                                           const geometry::Vector2DPtr& point, float rotation);
    // The piece count goes to the algorithm as given; no range is enforced at this level.
    static geometry::Slice2DPtr Explode(const geometry::Polygon2DPtr& polygon, std::int32_t explosionPieces);
    static geometry::Slice2DPtr ExplodeByPoint(const geometry::Polygon2DPtr& polygon,
                                               const geometry::Vector2DPtr& point,
                                               std::int32_t explosionPieces);
    static geometry::Slice2DPtr ExplodeInPoint(const geometry::Polygon2DPtr& polygon,
                                               const geometry::Vector2DPtr& point,
                                               std::int32_t explosionPieces);
    static geometry::Slice2DPtr LinearCutSlice(const geometry::Polygon2DPtr& polygon,
                                               const geometry::LinearCut& cut);
    static geometry::Slice2DPtr ComplexCutSlice(const geometry::Polygon2DPtr& polygon,
                                                const geometry::ComplexCut& cut);
    // Receives no destroy polygon, so dropping the pieces inside one is left to the caller.
    static geometry::Slice2DPtr PolygonSlice(const geometry::Polygon2DPtr& polygon,
                                             const geometry::Polygon2DPtr& slicePolygon);
    static geometry::MergeResultPtr ComplexMerge(const geometry::Polygon2DPtr& polygon,
                                                 const geometry::PointList& slice);
    // The merging polygon comes by reference and so cannot be null, unlike the shared pointer
    // PolygonSlice takes.
    static geometry::MergeResultPtr PolygonMerge(const geometry::Polygon2DPtr& polygon,
                                                 const geometry::Polygon2D& mergePolygon);
    // The slicing polygon drawn by a path (no object polygon).
    static geometry::Polygon2DPtr CreatorSlice(const geometry::PointListPtr& slice);
};

}  // namespace slicing
