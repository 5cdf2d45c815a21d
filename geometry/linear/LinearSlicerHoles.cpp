/*
 * Joins two holes linked by a slice part into one, giving a single piece with the same outline.
 * Cut walks each hole's ring from its crossing with the part and sets the two walks end to end as
 * the new ring. Slice wraps Cut's piece in a result, which stays without pieces when Cut refuses.
 */
#include "geometry/linear/LinearSlicerHoles.h"

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/Vector2DList.h"

namespace geometry {

Slice2DPtr LinearSlicerHoles::Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                                    const Polygon2DPtr& holeB) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    PolygonList pieces;
    if (Cut(polygon, slice, holeA, holeB, pieces))
        for (Polygon2DPtr& piece : pieces) result->AddPolygon(std::move(piece));
    return result;
}

bool LinearSlicerHoles::Cut(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                            const Polygon2DPtr& holeB, PolygonList& pieces, double bound) {
    if (!holeA || !holeB || holeA == holeB) {
        Dezera2RStaticFlag::Warning("LinearSlicer: a cut between holes needs two different holes");
        return false;
    }
    PointList walkA = Vector2DList::GetListStartingIntersectLine(*holeA->points, slice, bound);
    PointList walkB = Vector2DList::GetListStartingIntersectLine(*holeB->points, slice, bound);
    // A walk without a crossing would leave its hole out of the joined one.
    if (walkA.empty() || walkB.empty()) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part does not cross both holes");
        return false;
    }
    auto joined = std::make_shared<PointList>(std::move(walkA));
    joined->insert(joined->end(), std::make_move_iterator(walkB.begin()),
                   std::make_move_iterator(walkB.end()));

    auto holes = std::make_shared<PolygonList>();
    // Two holes go and one comes: of 5 holes, 4 remain.
    holes->reserve(polygon.holes->size() - 1);
    // Holes are matched by pointer, so holeA and holeB must come from this polygon's own list; an
    // equal copy would leave the old hole beside the joined one. The holes kept are shared with
    // the input polygon.
    for (const Polygon2DPtr& hole : *polygon.holes)
        if (hole != holeA && hole != holeB) holes->push_back(hole);
    holes->push_back(std::make_shared<Polygon2D>(std::move(joined)));
    pieces.push_back(std::make_shared<Polygon2D>(polygon.points, std::move(holes)));
    return true;
}

}  // namespace geometry
