/*
 * Turns the second polygon's outline into a closed path from a point in the material and gives it
 * to ComplexMerger.
 */
#include "geometry/merging/PolygonMerger.h"

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/merging/ComplexMerger.h"
#include "geometry/shapes/Vector2DList.h"

namespace geometry {

MergeResultPtr PolygonMerger::MergePolygon(const Polygon2DPtr& polygon, const Polygon2D& mergePolygon) {
    MergeResultPtr result = MergeResult::Create(*mergePolygon.points);
    if (!polygon) return result;
    Vector2DPtr start;
    for (const Vector2DPtr& p : *mergePolygon.points) {
        if (polygon->PointInPoly(*p)) {
            start = p;
            break;
        }
    }
    if (!start) {
        Dezera2RStaticFlag::Warning("PolygonMerger: the merge polygon has no point in the material");
        return result;
    }
    // Starting and ending on a point in the material means that a stretch which leaves it also
    // comes back.
    PointList path = Vector2DList::GetListStartingPoint(*mergePolygon.points, start);
    path.push_back(start);
    // Without a crossing the path never leaves the material, so there is nothing to add and the
    // result has no polygons.
    if (!polygon->SliceIntersectPoly(path)) return result;
    MergeResultPtr merged = ComplexMerger::Merge(polygon, PointList(path));
    if (merged->polygons.empty()) Dezera2RStaticFlag::Warning("PolygonMerger: the merge gave no polygon");
    return merged;
}

}  // namespace geometry
