/*
 * Handles a slice part that has an end in a hole. With both ends in the same hole, CutIsland
 * splits the hole's ring and may free a piece of material; with one end in it, OpenHole merges the
 * ring into the outline. Neither writes to the input's point or hole lists: the new polygons get
 * hole lists of their own, while points and untouched holes are shared.
 */
#include "geometry/LinearSlicerHoleEntry.h"

#include "geometry/Math2D.h"
#include "geometry/Vector2DList.h"

namespace geometry {

namespace {

// Both ends in `hole`: the hole split along the part. The larger side stays
// a hole of the polygon, the smaller one is material cut off as an island.
Slice2DPtr CutIsland(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& hole) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    const PointList& ring = *hole->points;
    if (ring.empty()) return result;
    auto first = std::make_shared<Polygon2D>();
    auto second = std::make_shared<Polygon2D>();
    // The walk starts with the closing edge and changes sides at each crossing; the crossing point
    // goes to both sides, so each ring is closed along the cut. Take a 10 by 10 hole with a tongue
    // of material at x 4 to 6, y 0 to 5, cut at y = 2: the tongue's tip, 2 by 3, becomes one ring
    // of area 6, the rest a ring of area 96.
    Polygon2D* current = first.get();
    const Vector2D* prev = ring.back().get();
    double x, y;
    for (const Vector2DPtr& p : ring) {
        if (Math2D::SegmentCrossing(*slice.A, *slice.B, *prev, *p, x, y)) {
            auto crossing = std::make_shared<Vector2D>(x, y);
            first->AddPoint(crossing);
            second->AddPoint(std::move(crossing));
            current = current == first.get() ? second.get() : first.get();
        }
        current->AddPoint(p);
        prev = p.get();
    }
    // Without a crossing everything lands in `first` and `second` stays empty, so nothing is cut.
    if (first->points->size() <= 2 || second->points->size() <= 2) return result;

    // In the example 96 beats 6: the larger ring becomes the hole, now reaching around the freed
    // tip. On equal areas `second` is the hole.
    const bool firstIsHole = first->GetArea() > second->GetArea();
    const Polygon2DPtr& newHole = firstIsHole ? first : second;
    const Polygon2DPtr& island = firstIsHole ? second : first;
    auto holes = std::make_shared<PolygonList>();
    holes->push_back(newHole);
    result->AddPolygon(island);
    result->AddPolygon(std::make_shared<Polygon2D>(polygon.points, holes));

    // Every other hole goes to the first piece that holds it.
    for (const Polygon2DPtr& other : *polygon.holes) {
        if (other == hole) continue;
        // The island was added first, so it is asked before the remaining polygon; the break keeps
        // a hole from landing in both.
        for (const Polygon2DPtr& piece : result->GetPolygons()) {
            if (piece->PolyInPoly(*other)) {
                piece->AddHole(other);
                break;
            }
        }
    }
    return result;
}

// One end in `hole`, the other outside: the hole opened to the outside.
Slice2DPtr OpenHole(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& hole) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    // The hole is walked against its stored direction, so that its points can follow the outline's
    // in a single ring.
    const PointList reversedHole(hole->points->rbegin(), hole->points->rend());
    // A new list, because the hole's points are appended to it and the input's outline must not
    // grow.
    auto outline = std::make_shared<PointList>(Vector2DList::GetListStartingIntersectLine(*polygon.points, slice));
    const PointList holeWalk = Vector2DList::GetListStartingIntersectLine(reversedHole, slice);
    outline->insert(outline->end(), holeWalk.begin(), holeWalk.end());

    auto holes = std::make_shared<PolygonList>();
    // The opened hole is now part of the outline and must not be listed as a hole as well.
    for (const Polygon2DPtr& other : *polygon.holes)
        if (other != hole) holes->push_back(other);
    result->AddPolygon(std::make_shared<Polygon2D>(outline, holes));
    return result;
}

}  // namespace

Slice2DPtr LinearSlicerHoleEntry::Slice(const Polygon2D& polygon, const Pair2D& slice, const Polygon2DPtr& holeA,
                                        const Polygon2DPtr& holeB) {
    if (!slice.HasEnds() || (!holeA && !holeB)) return Slice2D::Create(nullptr, slice);
    // Must come before OpenHole, which expects the other end to lie outside the hole.
    if (holeA && holeA == holeB) return CutIsland(polygon, slice, holeA);
    if (polygon.PointInPoly(*slice.A) && polygon.PointInPoly(*slice.B)) return Slice2D::Create(nullptr, slice);
    // SlicePair gets here with just one of the two holes set.
    return OpenHole(polygon, slice, holeA ? holeA : holeB);
}

}  // namespace geometry
