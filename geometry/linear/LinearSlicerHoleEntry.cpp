#include "geometry/linear/LinearSlicerHoleEntry.h"

#include <algorithm>
#include <ranges>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "geometry/slice/HoleAssignment.h"

namespace geometry {

namespace {

// Below this share of the hole's area the island holds no material.
constexpr double kEmptySide = 1e-12;

// Both ends in `hole`: the hole split along the part. The larger side stays
// a hole of the polygon, the smaller one is material cut off as an island.
bool CutIsland(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& hole, PolygonList& pieces,
               double bound) {
    const PointList& ring = *hole->points;
    if (ring.empty()) return false;
    auto first = std::make_shared<Polygon2D>();
    auto second = std::make_shared<Polygon2D>();
    Polygon2D* current = first.get();
    int crossings = 0;
    const Math2D::SideFilter filter(*slice.A, *slice.B, bound);
    const Vector2D* prev = ring.back().get();
    Math2D::SideFilter::Side prevSide = filter.Of(*prev);
    double x, y;
    for (const Vector2DPtr& p : ring) {
        const Math2D::SideFilter::Side side = filter.Of(*p);
        const bool apart = filter.Apart(prevSide, side);
        prevSide = side;
        if (!apart && Math2D::SegmentCrossing(*slice.A, *slice.B, *prev, *p, x, y)) {
            auto crossing = MakePoint(x, y);
            first->AddPoint(crossing);
            second->AddPoint(std::move(crossing));
            current = current == first.get() ? second.get() : first.get();
            ++crossings;
        }
        current->AddPoint(p);
        prev = p.get();
    }
    // Split by any other count (an edge nearly parallel to a short part
    // does not count as crossed), the two rings would not bound the island.
    if (crossings != 2) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part does not cross its hole twice");
        return false;
    }
    if (first->points->size() <= 2 || second->points->size() <= 2) return false;
    const double firstArea = first->GetArea();
    const double secondArea = second->GetArea();
    // A part along the hole's edge cuts off nothing.
    if (std::min(firstArea, secondArea) <= kEmptySide * std::max(firstArea, secondArea)) return false;

    const bool firstIsHole = firstArea > secondArea;
    const Polygon2DPtr& newHole = firstIsHole ? first : second;
    const Polygon2DPtr& island = firstIsHole ? second : first;
    // The walk follows the hole's clockwise ring, so the island, on the other
    // side of it, comes out counter-clockwise.
    island->Normalize();
    auto holes = std::make_shared<PolygonList>();
    holes->push_back(newHole);
    const PolygonList made{island, std::make_shared<Polygon2D>(polygon.points, holes)};

    PolygonList others;
    for (const Polygon2DPtr& other : *polygon.holes)
        if (other != hole) others.push_back(other);
    HoleAssignment::Assign(made, others);
    pieces.insert(pieces.end(), made.begin(), made.end());
    return true;
}

// One end in `hole`, the other outside: the hole opened to the outside.
bool OpenHole(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& hole, PolygonList& pieces,
              double bound) {
    PointList outlineWalk = Vector2DList::GetListStartingIntersectLine(*polygon.points, slice, bound);
    PointList holeWalk =
        Vector2DList::GetListStartingIntersectLine(std::views::reverse(*hole->points), slice, bound);
    // A walk without a crossing would leave its ring out of the piece.
    if (outlineWalk.empty() || holeWalk.empty()) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part does not cross the outline and the hole");
        return false;
    }
    auto outline = std::make_shared<PointList>(std::move(outlineWalk));
    outline->insert(outline->end(), std::make_move_iterator(holeWalk.begin()),
                    std::make_move_iterator(holeWalk.end()));

    auto holes = std::make_shared<PolygonList>();
    for (const Polygon2DPtr& other : *polygon.holes)
        if (other != hole) holes->push_back(other);
    pieces.push_back(std::make_shared<Polygon2D>(std::move(outline), std::move(holes)));
    return true;
}

}  // namespace

Slice2DPtr LinearSlicerHoleEntry::Slice(const Polygon2D& polygon, const Pair2D& slice,
                                        const Polygon2DPtr& holeA, const Polygon2DPtr& holeB) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (!slice.HasEnds()) return result;
    const bool sameHole = holeA && holeA == holeB;
    if (!sameHole && polygon.PointInPoly(*slice.A) && polygon.PointInPoly(*slice.B)) return result;
    PolygonList pieces;
    if (Cut(polygon, slice, holeA, holeB, pieces))
        for (Polygon2DPtr& piece : pieces) result->AddPolygon(std::move(piece));
    return result;
}

bool LinearSlicerHoleEntry::Cut(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                                const Polygon2DPtr& holeB, PolygonList& pieces, double bound) {
    if (!slice.HasEnds() || (!holeA && !holeB)) return false;
    if (holeA && holeA == holeB) return CutIsland(polygon, slice, holeA, pieces, bound);
    return OpenHole(polygon, slice, holeA ? holeA : holeB, pieces, bound);
}

}  // namespace geometry
