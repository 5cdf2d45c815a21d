/*
 * Joins two holes by building one ring: round the first hole, along the stretch to the second,
 * round that and back along the stretch. The outline is not split, so a successful cut gives one
 * polygon with one hole fewer. A refused cut gives a result without polygons.
 */
#include "geometry/complex/ComplexSlicerHoleToHole.h"

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/Vector2DList.h"
#include "geometry/slice/SliceType.h"

namespace geometry {

Slice2DPtr ComplexSlicerHoleToHole::Slice(const Polygon2D& polygon, const PointList& stretch,
                                          ComplexCollision& collision, PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    if (complexSliceType == SliceType::Regular || stretch.empty()) return result;
    const Polygon2DPtr holeA = PointInHole(facts, polygon, *stretch.front());
    const Polygon2DPtr holeB = PointInHole(facts, polygon, *stretch.back());
    if (!holeA || !holeB || holeA == holeB) {
        Dezera2RStaticFlag::Warning("ComplexSlicer: a cut between holes needs an end in each of two holes");
        return result;
    }
    // Copied before `StartNear` and `Reverse` turn the collision's points for the ring.
    auto cutLine = std::make_shared<PointList>(collision.GetPointsInsidePlus());

    const PointList walkA = Vector2DList::GetListStartingIntersectSlice(*holeA->points, stretch);
    const PointList walkB = Vector2DList::GetListStartingIntersectSlice(*holeB->points, stretch);
    // A walk without a crossing would leave its hole out of the joined one.
    if (walkA.empty() || walkB.empty()) {
        Dezera2RStaticFlag::Warning("ComplexSlicer: the stretch does not cross both holes");
        return result;
    }
    auto joined = std::make_shared<Polygon2D>();
    joined->AddPoints(walkA);
    // Without points between the two crossings the walks follow each other directly, and a
    // straight edge joins them.
    if (!collision.GetPointsInside().empty()) {
        collision.StartNear(*walkA.back());
        joined->AddPoints(collision.GetPointsInside());
    }
    joined->AddPoints(walkB);
    if (!collision.GetPointsInside().empty()) {
        // The way back needs the same points in opposite order; otherwise the ring would jump to
        // the far end of the stretch.
        collision.Reverse();
        joined->AddPoints(collision.GetPointsInside());
    }

    auto holes = std::make_shared<PolygonList>();
    for (const Polygon2DPtr& hole : *polygon.holes)
        if (hole != holeA && hole != holeB) holes->push_back(hole);
    holes->push_back(joined);
    result->AddPolygon(std::make_shared<Polygon2D>(polygon.points, holes));
    result->AddSlice(cutLine);
    return result;
}

}  // namespace geometry
