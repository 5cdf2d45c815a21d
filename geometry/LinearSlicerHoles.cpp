/*
 * Joins two holes that a slice part connects. Each hole's ring is walked from where the slice
 * crosses it, and the two walks make up one new hole; the outline is shared with the input and the
 * remaining holes are carried over, so the result is a single polygon.
 */
#include "geometry/LinearSlicerHoles.h"

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/Vector2DList.h"

namespace geometry {

Slice2DPtr LinearSlicerHoles::Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                                    const Polygon2DPtr& holeB) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    // The same hole at both ends is LinearSlicerHoleEntry's case; joining a hole with itself would
    // list its points twice.
    if (!holeA || !holeB || holeA == holeB) {
        Dezera2RStaticFlag::Warning("LinearSlicer: a cut between holes needs two different holes");
        return result;
    }
    const PointList walkA = Vector2DList::GetListStartingIntersectLine(*holeA->points, slice);
    const PointList walkB = Vector2DList::GetListStartingIntersectLine(*holeB->points, slice);
    // A walk without a crossing would leave its hole out of the joined one.
    if (walkA.empty() || walkB.empty()) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part does not cross both holes");
        return result;
    }
    auto joined = std::make_shared<Polygon2D>();
    // The end of one walk connects to the start of the other, which closes the ring along the
    // slice.
    joined->AddPoints(walkA);
    joined->AddPoints(walkB);

    auto holes = std::make_shared<PolygonList>();
    // Both old holes are left out, as the joined one takes their place.
    for (const Polygon2DPtr& hole : *polygon.holes)
        if (hole != holeA && hole != holeB) holes->push_back(hole);
    holes->push_back(joined);
    result->AddPolygon(std::make_shared<Polygon2D>(polygon.points, holes));
    return result;
}

}  // namespace geometry
