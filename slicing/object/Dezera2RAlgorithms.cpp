/*
 * Forwards each cut or merge unchanged to the geometry class that does the work and returns its
 * result as it comes. Straight cuts go to LinearSlicer, path cuts to ComplexSlicer, point cuts and
 * explosions to PointSlicer, thick and polygon cuts to CutSlicer, merges to ComplexMerger and
 * PolygonMerger. Nothing is checked, copied or stored on the way, so the caller must hand in a
 * polygon the algorithm may use, already in world space.
 */
#include "slicing/object/Dezera2RAlgorithms.h"

#include "geometry/complex/ComplexSlicer.h"
#include "geometry/complex/CutSlicer.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/linear/PointSlicer.h"
#include "geometry/merging/ComplexMerger.h"
#include "geometry/merging/PolygonMerger.h"

namespace slicing {

using geometry::Polygon2DPtr;
using geometry::Slice2DPtr;

Slice2DPtr Dezera2RAlgorithms::LinearSlice(const Polygon2DPtr& polygon, const geometry::Pair2D& slice) {
    return geometry::LinearSlicer::Slice(polygon, slice);
}

Slice2DPtr Dezera2RAlgorithms::ComplexSlice(const Polygon2DPtr& polygon, const geometry::PointList& slice) {
    return geometry::ComplexSlicer::Slice(polygon, slice);
}

Slice2DPtr Dezera2RAlgorithms::PointSlice(const Polygon2DPtr& polygon, const geometry::Vector2DPtr& point,
                                          float rotation) {
    return geometry::PointSlicer::SliceFromPoint(polygon, point, rotation);
}

// Needs no point, unlike the two variants below, yet belongs to PointSlicer as they do.
Slice2DPtr Dezera2RAlgorithms::Explode(const Polygon2DPtr& polygon, std::int32_t explosionPieces) {
    return geometry::PointSlicer::Explode(polygon, explosionPieces);
}

Slice2DPtr Dezera2RAlgorithms::ExplodeByPoint(const Polygon2DPtr& polygon, const geometry::Vector2DPtr& point,
                                              std::int32_t explosionPieces) {
    return geometry::PointSlicer::ExplodeByPoint(polygon, point, explosionPieces);
}

Slice2DPtr Dezera2RAlgorithms::ExplodeInPoint(const Polygon2DPtr& polygon, const geometry::Vector2DPtr& point,
                                              std::int32_t explosionPieces) {
    return geometry::PointSlicer::ExplodeInPoint(polygon, point, explosionPieces);
}

Slice2DPtr Dezera2RAlgorithms::LinearCutSlice(const Polygon2DPtr& polygon, const geometry::LinearCut& cut) {
    return geometry::CutSlicer::LinearCutSlice(polygon, cut);
}

Slice2DPtr Dezera2RAlgorithms::ComplexCutSlice(const Polygon2DPtr& polygon, const geometry::ComplexCut& cut) {
    return geometry::CutSlicer::ComplexCutSlice(polygon, cut);
}

// Both arguments have the same type, so the compiler won't notice a swap: the object's polygon is
// first, the cutting one second.
Slice2DPtr Dezera2RAlgorithms::PolygonSlice(const Polygon2DPtr& polygon, const Polygon2DPtr& slicePolygon) {
    return geometry::CutSlicer::PolygonSlice(polygon, slicePolygon);
}

// Merges report a MergeResult, so they cannot pass through code that expects a Slice2D.
geometry::MergeResultPtr Dezera2RAlgorithms::ComplexMerge(const Polygon2DPtr& polygon,
                                                          const geometry::PointList& slice) {
    return geometry::ComplexMerger::Merge(polygon, slice);
}

geometry::MergeResultPtr Dezera2RAlgorithms::PolygonMerge(const Polygon2DPtr& polygon,
                                                          const geometry::Polygon2D& mergePolygon) {
    return geometry::PolygonMerger::MergePolygon(polygon, mergePolygon);
}

// Yields a bare polygon rather than a result; its type fits the slicePolygon argument of
// PolygonSlice.
Polygon2DPtr Dezera2RAlgorithms::CreatorSlice(const geometry::PointListPtr& slice) {
    return geometry::CutSlicer::CreateSlice(slice);
}

}  // namespace slicing
