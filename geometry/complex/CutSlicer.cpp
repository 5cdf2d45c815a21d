/*
 * Turns tools that enclose an area into either a hole or a closed path for `ComplexSlicer::Slice`.
 * A tool wholly in the material is added as a hole; one that sticks out is cut along from a point
 * outside, so that the path enters and leaves the material through crossings. Loops of a stroke
 * are collected from its points inside the material and punched one by one. The polygon passed in
 * is itself changed and returned as the piece, and the global `complexSliceType` steers the work.
 * Refused input gives a result without polygons.
 */
#include "geometry/complex/CutSlicer.h"

#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexCut.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/linear/LinearCut.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "geometry/slice/SliceInputChecks.h"
#include "geometry/slice/SliceType.h"

namespace geometry {

namespace {

// The loops of a run of path points: where a segment crosses a later one,
// the crossing and the points up to that later segment.
void FindLoops(const PointList& run, std::vector<PointListPtr>& loops, PointListPtr& open) {
    for (size_t i = 1; i < run.size(); ++i) {
        const Pair2D a(run[i - 1], run[i]);
        // All segments are compared, not just later ones, because a crossing is met twice: the
        // first meeting opens the loop and the second, from the other segment, closes it. If p0-p1
        // crosses p3-p4, the loop is the crossing, p1, p2, p3.
        for (size_t j = 1; j < run.size(); ++j) {
            const Pair2D b(run[j - 1], run[j]);
            // Neighbours meet in their common point, which is no loop; this also skips the segment
            // itself.
            if (a.A == b.A || a.A == b.B || a.B == b.A || a.B == b.B) continue;
            Vector2DPtr crossing = Math2D::GetPointLineIntersectLine(a, b);
            if (!crossing) continue;
            if (open) {
                open.reset();
            } else {
                open = std::make_shared<PointList>(1, std::move(crossing));
                // The list is shared with `open`, so points added below still reach the stored
                // loop; resetting `open` only ends its growth.
                loops.push_back(open);
            }
        }
        if (open) open->push_back(a.B);
    }
}

// The closed path around `outline` from `start`, back to it again.
PointList ClosedPathFrom(const PointList& outline, const Vector2DPtr& start) {
    PointList path = Vector2DList::GetListStartingPoint(outline, start);
    // Repeating the start adds the closing edge to the path. An empty walk stays empty rather than
    // becoming a path of one point.
    if (!path.empty()) path.push_back(start);
    return path;
}

Vector2DPtr FirstOutside(const Polygon2D& polygon, const PointList& outline) {
    for (const Vector2DPtr& p : outline)
        if (!polygon.PointInPoly(*p)) return p;
    return nullptr;
}

// A band inside the material becomes a hole; otherwise its outline is cut
// along from a point outside the material.
Slice2DPtr BandSlice(const Polygon2DPtr& polygon, PointList outline, Slice2DPtr result) {
    auto tool = std::make_shared<Polygon2D>(std::make_shared<PointList>(std::move(outline)));
    // Tested before the containment tests, whose comparisons mean nothing with NaN coordinates.
    if (!SliceInputChecks::IsFinite(*tool->points) || !SliceInputChecks::IsFinite(*polygon)) {
        engine::Log::Error("CutSlicer: the polygon or the cut has non-finite coordinates; nothing is cut");
        return result;
    }
    const Vector2DPtr start = FirstOutside(*polygon, *tool->points);
    if (!polygon->PolyInPoly(*tool))
        return ComplexSlicer::Slice(polygon, ClosedPathFrom(*tool->points, start));
    polygon->AddHole(tool);
    // The free-hand band runs counter-clockwise; holes run clockwise.
    polygon->Normalize();
    result->AddPolygon(polygon);
    return result;
}

}  // namespace

Slice2DPtr CutSlicer::LinearCutSlice(const Polygon2DPtr& polygon, const LinearCut& linearCut) {
    PointList outline = linearCut.GetPointsList(1.0f);
    Slice2DPtr result = Slice2D::Create(nullptr, linearCut);
    if (outline.empty() || !polygon) return result;
    return BandSlice(polygon, std::move(outline), result);
}

Slice2DPtr CutSlicer::ComplexCutSlice(const Polygon2DPtr& polygon, const ComplexCut& complexCut) {
    PointList outline = complexCut.GetPointsList(1.0f);
    Slice2DPtr result = Slice2D::Create(nullptr, complexCut);
    if (outline.empty() || !polygon) return result;
    if (Math2D::SliceIntersectItself(outline)) {
        Dezera2RStaticFlag::Warning("CutSlicer: the band of the free-hand cut crosses itself");
        return result;
    }
    return BandSlice(polygon, std::move(outline), result);
}

Slice2DPtr CutSlicer::PolygonSlice(const Polygon2DPtr& polygon, const Polygon2DPtr& polygonSlice) {
    if (!polygonSlice) return Slice2D::Create(nullptr, Slice2DType::Polygon);
    Slice2DPtr result = Slice2D::Create(nullptr, *polygonSlice);
    if (!polygon) return result;
    // The destructor puts the setting back on each return below, and also when an exception
    // unwinds the call.
    struct Restore {
        SliceType saved = complexSliceType;
        ~Restore() { complexSliceType = saved; }
    } restore;
    complexSliceType = SliceType::CutInside;

    // Both arguments are normalised in place, so the caller's slicing polygon may change too.
    polygonSlice->Normalize();
    polygon->Normalize();
    if (!SliceInputChecks::IsFinite(*polygonSlice) || !SliceInputChecks::IsFinite(*polygon)) {
        engine::Log::Error(
            "CutSlicer: the polygon or the slicing polygon has non-finite coordinates; nothing is cut");
        return result;
    }
    if (polygonSlice->PolyInPoly(*polygon)) {
        result->AddPolygon(polygon);
        return result;
    }
    if (polygon->PolyInPoly(*polygonSlice)) {
        polygon->AddHole(polygonSlice);
        result->AddPolygon(polygon);
        return result;
    }
    const Vector2DPtr start = FirstOutside(*polygon, *polygonSlice->points);
    // Possible although the containment test failed: with a U-shaped material, every corner of the
    // tool can lie in the two arms while its edges cross the gap.
    if (!start) {
        Dezera2RStaticFlag::Warning("CutSlicer: the slicing polygon has no point outside the material");
        return result;
    }
    const PointList path = ClosedPathFrom(*polygonSlice->points, start);
    if (!polygon->SliceIntersectPoly(path)) return result;
    Slice2DPtr cut = ComplexSlicer::Slice(polygon, PointList(path));
    if (cut->GetPolygons().empty()) Dezera2RStaticFlag::Warning("CutSlicer: the slicing polygon cut nothing");
    return cut;
}

Polygon2DPtr CutSlicer::CreateSlice(const PointListPtr& polygonSlice) {
    if (!polygonSlice || polygonSlice->empty()) return nullptr;
    PointList closed = *polygonSlice;
    // The copy is closed so that the last edge is tested as well. For (2,2), (2,0), (0,2), (0,0)
    // only the closing edge shows the crossing, at (1,1). The caller's list stays as it was.
    closed.push_back(polygonSlice->front());
    if (Math2D::SliceIntersectItself(closed)) return nullptr;
    if (polygonSlice->size() <= 2) return nullptr;
    return std::make_shared<Polygon2D>(polygonSlice);
}

Slice2DPtr CutSlicer::SlicePolygonInside(const Polygon2DPtr& polygon, const PointList& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (complexSliceType != SliceType::CutInside || !polygon) return result;

    // Each run holds consecutive points inside the material. Loops are sought within one run, so a
    // point outside separates what comes before it from what follows.
    std::vector<PointList> runs(1);
    for (const Vector2DPtr& p : slice) {
        if (polygon->PointInPoly(*p)) {
            runs.back().push_back(p);
        } else if (!runs.back().empty()) {
            // Several outside points in a row make one break, as a new run is begun only after a
            // filled one. A last run left empty yields no loops.
            runs.emplace_back();
        }
    }
    std::vector<PointListPtr> loops;
    PointListPtr open;
    for (const PointList& run : runs) FindLoops(run, loops, open);

    bool punched = false;
    for (const PointListPtr& loop : loops) {
        // A ring needs three points: the crossing and at least two path points.
        if (loop->size() <= 2) continue;
        auto hole = std::make_shared<Polygon2D>(loop);
        // A loop that leaves the material between two of its points, or
        // crosses a loop punched before, would make a hole across the
        // outline or another hole.
        if (!polygon->PolyInPoly(*hole)) continue;
        PolygonList& existing = *polygon->holes;
        // Holes inside the loop move from the polygon into the new hole. This comes before the new
        // hole is added, so it is not compared with itself. The index stays put after an erase
        // because the next hole has slid into that place.
        for (size_t i = 0; i < existing.size();) {
            if (hole->PolyInPoly(*existing[i])) {
                hole->AddHole(existing[i]);
                existing.erase(existing.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        polygon->AddHole(hole);
        punched = true;
    }
    if (!punched) return result;
    result->AddPolygon(polygon);
    polygon->Normalize();
    return result;
}

}  // namespace geometry
