#include "geometry/complex/ComplexSlicerHoles.h"

#include <algorithm>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "geometry/slice/HoleAssignment.h"
#include "geometry/slice/SliceType.h"

namespace geometry {

namespace {

bool SameEdge(const Pair2D& a, const Pair2D& b) {
    return a.A == b.A && a.B == b.B;
}

bool Crossed(const ComplexCollision& collision, const Pair2D& edge) {
    return std::any_of(collision.crossedEdges.begin(), collision.crossedEdges.end(),
                       [&](const Pair2D& crossed) { return SameEdge(crossed, edge); });
}

// The hole's ring split along a stretch that leaves it through one edge and
// comes back through another: `one` runs from the first crossed edge to the
// second and back along the stretch, `two` the other way round.
void SplitRing(const PointList& ring, const PointList& stretch, ComplexCollision& collision, PointList& one,
               PointList& two) {
    const std::vector<Pair2D> edges = Pair2D::GetList(ring, true);
    const auto orient = [&](const Pair2D& edge) {
        const PointList crossings = Math2D::GetListLineIntersectSlice(edge, stretch);
        if (!crossings.empty()) collision.StartNear(*crossings.front());
    };
    int stage = 0;
    for (const Pair2D& edge : edges) {
        const bool crossed = Crossed(collision, edge);
        if (stage == 0) {
            if (crossed) stage = 1;
            continue;
        }
        one.push_back(edge.A);
        if (crossed) {
            orient(edge);
            const PointList line = collision.GetPointsInsidePlus();
            one.insert(one.end(), line.begin(), line.end());
            break;
        }
    }
    stage = 0;
    for (const Pair2D& edge : edges) {
        const bool crossed = Crossed(collision, edge);
        if (stage == 1) {
            if (crossed) stage = 2;
            continue;
        }
        two.push_back(edge.A);
        if (stage == 0 && crossed) {
            orient(edge);
            const PointList line = collision.GetPointsInsidePlus();
            two.insert(two.end(), line.begin(), line.end());
            stage = 1;
        }
    }
}

// The hole grown by a bump along the stretch, which leaves and re-enters it
// through one edge.
PointList BumpedRing(const PointList& ring, const PointList& stretch, ComplexCollision& collision) {
    PointList result;
    for (const Pair2D& edge : Pair2D::GetList(ring, true)) {
        result.push_back(edge.A);
        collision.StartNear(*edge.A);
        if (Math2D::LineIntersectSlice(edge, stretch)) {
            const PointList line = collision.GetPoints();
            result.insert(result.end(), line.begin(), line.end());
        }
    }
    return result;
}

}  // namespace

Slice2DPtr ComplexSlicerHoles::Slice(const Polygon2D& polygon, const PointList& stretch,
                                     ComplexCollision& collision, PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    if (stretch.empty()) return result;
    const Polygon2DPtr holeA = PointInHole(facts, polygon, *stretch.front());
    const Polygon2DPtr holeB = PointInHole(facts, polygon, *stretch.back());
    const Polygon2DPtr hole = holeA ? holeA : holeB;
    if (!hole) {
        Dezera2RStaticFlag::Warning("ComplexSlicer: the stretch passes a hole with neither end in it");
        return result;
    }
    auto cutLine = std::make_shared<PointList>(collision.GetPointsInsidePlus());
    if (PointInPoly(facts, polygon, *stretch.front()) && PointInPoly(facts, polygon, *stretch.back()))
        return result;

    Slice2DPtr cut;
    if (holeA && holeA == holeB) {
        if (complexSliceType == SliceType::Regular) return result;
        cut = SliceIntoSameHole(polygon, hole, stretch, collision, facts);
    } else if (holeA && holeB) {
        // Ends in two holes of which the stretch crosses one.
        return result;
    } else {
        cut = SliceFromOutsideToHole(polygon, hole, stretch, collision, facts);
    }
    cut->AddSlice(cutLine);
    return cut;
}

Slice2DPtr ComplexSlicerHoles::SliceIntoSameHole(const Polygon2D& polygon, const Polygon2DPtr& hole,
                                                 const PointList& stretch, ComplexCollision& collision,
                                                 PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    Polygon2DPtr island;
    Polygon2DPtr newHole;
    if (collision.crossedEdges.size() == 1) {
        island = std::make_shared<Polygon2D>(std::make_shared<PointList>(collision.GetPointsInsidePlus()));
        if (island->PolyInPoly(*hole)) {
            // The stretch loops about the whole hole: the loop is the new
            // hole, and the material cut off is the loop less the old hole.
            newHole = std::make_shared<Polygon2D>(std::make_shared<PointList>(*island->points));
            island->AddHole(hole);
        } else {
            newHole = std::make_shared<Polygon2D>(
                std::make_shared<PointList>(BumpedRing(*hole->points, stretch, collision)));
        }
    } else if (collision.crossedEdges.size() == 2) {
        auto one = std::make_shared<Polygon2D>();
        auto two = std::make_shared<Polygon2D>();
        SplitRing(*hole->points, stretch, collision, *one->points, *two->points);
        const bool oneIsHole = one->GetArea() >= two->GetArea();
        newHole = oneIsHole ? one : two;
        island = oneIsHole ? two : one;
    } else {
        // Through a vertex of the hole, both edges there count as crossed:
        // the ring cannot be split along the stretch.
        Dezera2RStaticFlag::Warning("ComplexSlicer: the stretch meets its hole at more than two edges");
        return result;
    }

    const bool keepIsland = complexSliceType == SliceType::KeepHolePieces;
    auto holes = std::make_shared<PolygonList>();
    holes->push_back(newHole);
    auto piece = std::make_shared<Polygon2D>(polygon.points, holes);
    // Other holes inside the grown hole lie in the material cut off: they go
    // with the island when it is kept and are dropped with it otherwise.
    PolygonList outside, inside;
    for (const Polygon2DPtr& other : *polygon.holes) {
        if (other == hole) continue;
        (Math2D::PolyInPoly(*newHole, *other) ? inside : outside).push_back(other);
    }
    AssignHoles(facts, {piece}, outside);
    if (keepIsland) {
        HoleAssignment::Assign({island}, inside);
        result->AddPolygon(island);
    }
    result->AddPolygon(piece);
    return result;
}

Slice2DPtr ComplexSlicerHoles::SliceFromOutsideToHole(const Polygon2D& polygon, const Polygon2DPtr& hole,
                                                      const PointList& stretch, ComplexCollision& collision,
                                                      PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    auto outline =
        std::make_shared<PointList>(Vector2DList::GetListStartingIntersectSlice(*polygon.points, stretch));
    const PointList reversedHole(hole->points->rbegin(), hole->points->rend());
    const PointList holeWalk = Vector2DList::GetListStartingIntersectSlice(reversedHole, stretch);
    // A walk without a crossing would leave its ring out of the piece.
    if (outline->empty() || holeWalk.empty()) {
        Dezera2RStaticFlag::Warning("ComplexSlicer: the stretch does not cross the outline and the hole");
        return result;
    }
    const bool hasInside = !collision.GetPointsInside().empty();
    if (hasInside) {
        collision.StartNear(*outline->back());
        const PointList& inner = collision.GetPointsInside();
        outline->insert(outline->end(), inner.begin(), inner.end());
    }
    outline->insert(outline->end(), holeWalk.begin(), holeWalk.end());
    if (hasInside) {
        collision.Reverse();
        const PointList& inner = collision.GetPointsInside();
        outline->insert(outline->end(), inner.begin(), inner.end());
    }

    auto piece = std::make_shared<Polygon2D>(outline);
    PolygonList others;
    for (const Polygon2DPtr& other : *polygon.holes)
        if (other != hole) others.push_back(other);
    AssignHoles(facts, {piece}, others);
    result->AddPolygon(piece);
    return result;
}

}  // namespace geometry
