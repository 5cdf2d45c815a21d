/*
 * Cuts a polygon along a straight segment. Slice checks the input and SliceBySplitSlices breaks
 * the segment into the parts that run through material, then applies them one after another, each
 * to the pieces left by those before. SlicePair picks the cutter for a part by where its ends lie:
 * outside, in one hole or in two different holes. A result without polygons means that nothing was
 * cut.
 */
#include "geometry/LinearSlicer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/LinearSlicerHoleEntry.h"
#include "geometry/LinearSlicerHoles.h"
#include "geometry/LinearSlicerPlain.h"
#include "geometry/Math2D.h"
#include "geometry/Vector2DList.h"

namespace geometry {

namespace {

// Parts shorter than this are not applied.
constexpr double kMinPartLength = static_cast<double>(0.001f);

bool IsFinite(const Vector2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Goes down into holes, and into holes of holes, since one bad coordinate anywhere would spoil the
// crossing tests.
bool HasFiniteCoordinates(const Polygon2D& polygon) {
    for (const Vector2DPtr& p : *polygon.points)
        if (!IsFinite(*p)) return false;
    for (const Polygon2DPtr& hole : *polygon.holes)
        if (!HasFiniteCoordinates(*hole)) return false;
    return true;
}

// Strict overlap: rectangles that only touch do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

}  // namespace

Slice2DPtr LinearSlicer::Slice(const Polygon2DPtr& polygon, const Pair2D& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (!slice.HasEnds()) return result;
    if (!polygon) {
        Dezera2RStaticFlag::Warning("LinearSlicer: no polygon to slice");
        return result;
    }
    // Works on the caller's own polygon, so its points may be changed even when nothing is cut
    // afterwards.
    polygon->Normalize();
    if (!IsFinite(*slice.A) || !IsFinite(*slice.B) || !HasFiniteCoordinates(*polygon)) {
        engine::Log::Error("LinearSlicer: the polygon or the slice has non-finite coordinates; nothing is cut");
        return result;
    }
    // A cheap way out before any crossing is computed; a slice that only touches the polygon's
    // bounds ends here too.
    if (!Overlaps(Math2D::GetBounds(slice), polygon->GetBounds())) return result;
    return SliceBySplitSlices(polygon, slice);
}

std::vector<Pair2D> LinearSlicer::GetSplitSlices(const Polygon2D& polygon, const Pair2D& slice) {
    std::vector<Pair2D> parts;
    if (!slice.HasEnds()) return parts;
    const PointList crossings = polygon.GetListLineIntersectPoly(slice);
    if (crossings.size() < 2) return parts;
    // Crossings come in outline order; sorting by distance from A makes neighbours in the list
    // neighbours along the slice.
    const PointList sorted = Vector2DList::GetListSortedToPoint(crossings, *slice.A);
    for (size_t i = 1; i < sorted.size(); ++i) {
        const Vector2D& a = *sorted[i - 1];
        const Vector2D& b = *sorted[i];
        const Vector2D middle((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
        // The middle tells whether a stretch runs through material. A U shape crossed at x = 0, 2,
        // 8 and 10 has middles 1, 5 and 9; 5 lies in the gap, so the parts are 0 to 2 and 8 to 10.
        if (polygon.PointInPoly(middle)) parts.emplace_back(sorted[i - 1], sorted[i]);
    }
    return parts;
}

Slice2DPtr LinearSlicer::SliceBySplitSlices(const Polygon2DPtr& polygon, const Pair2D& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    const std::vector<Pair2D> parts = GetSplitSlices(*polygon, slice);
    if (parts.empty()) return result;

    result->AddPolygon(polygon);
    const double grow = static_cast<double>(precision);
    for (const Pair2D& part : parts) {
        result->AddCollision(part.A);
        result->AddCollision(part.B);

        // Copies, because Push moves the point it is called on and the crossings themselves were
        // just recorded as collisions.
        Vector2DPtr a = part.A->Copy();
        Vector2DPtr b = part.B->Copy();
        // Taken before either end moves, so that both are pushed along the same line. With a
        // precision of 0.0001 a part from 0 to 2 becomes -0.0001 to 2.0001, which takes its ends
        // off the border and out of the material, as SlicePair demands.
        const double angle = Vector2D::Atan2(*a, *b);
        a->Push(angle, grow);
        b->Push(angle, -grow);
        const Pair2D lengthened(a, b);

        // A copy of the list, since the loop adds and removes pieces in `result`.
        const PolygonList working = result->GetPolygons();
        for (const Polygon2DPtr& piece : working) {
            Slice2DPtr cut = SlicePair(*piece, lengthened);
            // This part misses the piece, which stays as it is for the parts to come.
            if (cut->GetPolygons().empty()) continue;
            for (const PointListPtr& line : cut->slices) result->AddSlice(line);
            result->AddSlice(lengthened);
            for (const Polygon2DPtr& p : cut->GetPolygons()) result->AddPolygon(p);
            result->RemovePolygon(piece);
        }
    }
    // If no part cut anything, the original is still listed; taking it out leaves the result
    // empty.
    result->RemovePolygon(polygon);
    return result;
}

Slice2DPtr LinearSlicer::SlicePair(const Polygon2D& polygon, const Pair2D& pair) {
    Slice2DPtr result = Slice2D::Create(nullptr, pair);
    if (!pair.HasEnds()) return result;
    const Vector2D& a = *pair.A;
    const Vector2D& b = *pair.B;
    if (Vector2D::Distance(a, b) < kMinPartLength) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part too short to cut");
        return result;
    }
    if (polygon.PointInPoly(a) || polygon.PointInPoly(b)) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part ends inside the material");
        return result;
    }
    const Polygon2DPtr holeA = polygon.PointInHole(a);
    const Polygon2DPtr holeB = polygon.PointInHole(b);
    int inHoles = (holeA ? 1 : 0) + (holeB ? 1 : 0);
    // Counts different holes, not ends: two ends in the same hole make 1 and go to the hole entry
    // cutter.
    if (holeA && holeA == holeB) inHoles = 1;
    switch (inHoles) {
        case 0:
            return LinearSlicerPlain::Slice(polygon, pair);
        case 1:
            return LinearSlicerHoleEntry::Slice(polygon, pair, holeA, holeB);
        default:
            return LinearSlicerHoles::Slice(polygon, pair, holeA, holeB);
    }
}

}  // namespace geometry
