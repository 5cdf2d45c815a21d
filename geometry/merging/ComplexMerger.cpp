/*
 * Grows a polygon by the areas that a path closes off outside its outline. Merge splits the path
 * into stretches once, against the input polygon, then tries each in turn on the polygons the
 * earlier ones left. MergeStretch lets through only a stretch that starts and ends inside and has
 * exactly two crossings, and MergePlain builds the new ring. An empty result from either means no
 * change, so Merge keeps the piece it tried.
 */
#include "geometry/merging/ComplexMerger.h"

#include <algorithm>
#include <cmath>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/PathStretches.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "geometry/slice/SliceInputChecks.h"

namespace geometry {

MergeResultPtr ComplexMerger::Merge(const Polygon2DPtr& polygon, const PointList& slice) {
    MergeResultPtr result = MergeResult::Create(slice);
    if (!SliceInputChecks::PathMeetsPolygon(
            polygon, slice, "ComplexMerger: no polygon to merge into",
            "ComplexMerger: the polygon or the path has non-finite coordinates; nothing is merged"))
        return result;

    std::vector<PointList> stretches = GetSplitSlices(*polygon, slice);
    result->AddPolygon(polygon);
    const double grow = static_cast<double>(precision);
    for (PointList& stretch : stretches) {
        const size_t n = stretch.size();
        if (n < 2) continue;
        for (const Vector2DPtr& p : stretch) result->AddCollision(p);
        // MergeStretch refuses a stretch whose ends are not in the material, so the ends are moved
        // in first.
        PathStretches::PushEnds(stretch, grow);

        const PolygonList working = result->polygons;
        for (const Polygon2DPtr& piece : working) {
            MergeResultPtr merged = MergeStretch(*piece, stretch);
            for (const PointListPtr& line : merged->slices) result->AddSlice(line);
            if (merged->polygons.empty()) continue;
            for (const Polygon2DPtr& p : merged->polygons) result->AddPolygon(p);
            auto it = std::find(result->polygons.begin(), result->polygons.end(), piece);
            if (it != result->polygons.end()) result->polygons.erase(it);
        }
    }
    return result;
}

std::vector<PointList> ComplexMerger::GetSplitSlices(const Polygon2D& polygon, const PointList& slice) {
    return PathStretches::Split(polygon, slice, false);
}

MergeResultPtr ComplexMerger::MergeStretch(const Polygon2D& polygon, const PointList& stretch) {
    MergeResultPtr result = MergeResult::Create(stretch);
    if (stretch.size() < 2 || polygon.points->empty()) return result;
    // MergeCollision takes the stretch to start inside, so this test has to come before it is
    // built.
    if (!polygon.PointInPoly(*stretch.front()) || !polygon.PointInPoly(*stretch.back())) return result;
    MergeCollision collision(polygon, PointList(stretch));
    if (collision.unsupported) {
        Dezera2RStaticFlag::Warning(
            "ComplexMerger: a segment of the stretch crosses the polygon three times or more");
        return result;
    }
    // The enclosed area of a stretch that crosses itself is no polygon.
    if (Math2D::SliceIntersectItself(stretch)) {
        Dezera2RStaticFlag::Warning("ComplexMerger: the stretch crosses itself");
        return result;
    }
    if (!polygon.GetListSliceIntersectHoles(stretch).empty() || collision.collisionCount != 2) return result;
    return MergePlain(polygon, stretch, collision);
}

// Walks the outline edge by edge and builds two rings, changing ring where the stretch crosses.
// One ring becomes the polygon with the new area, the other the new area alone. Needs a collision
// with two crossings, and may leave it reversed.
MergeResultPtr ComplexMerger::MergePlain(const Polygon2D& polygon, const PointList& stretch,
                                         MergeCollision& collision) {
    MergeResultPtr result = MergeResult::Create(stretch);
    const PointList& outline = *polygon.points;
    if (outline.empty() || collision.points.empty()) return result;
    auto first = std::make_shared<Polygon2D>();
    auto second = std::make_shared<Polygon2D>();
    Polygon2D* current = first.get();
    // Taken before `orient` can reverse the collision, so the reported line keeps the stretch's
    // own order.
    auto mergeLine = std::make_shared<PointList>(collision.GetPoints());
    const auto orient = [&](const Vector2D& crossing) {
        if (Vector2D::Distance(crossing, *collision.Last()) <
            Vector2D::Distance(crossing, *collision.First()))
            collision.Reverse();
    };

    Vector2DPtr prev = outline.back();
    for (const Vector2DPtr& p : outline) {
        const PointList crossings = Math2D::GetListLineIntersectSlice(Pair2D(prev, p), stretch);
        if (crossings.size() == 1) {
            orient(*crossings[0]);
            current->AddPoints(collision.GetPoints());
            current = current == first.get() ? second.get() : first.get();
        } else if (crossings.size() == 2) {
            // Both crossings lie on this edge. For an edge from (0, 10) to (10, 10) crossed at (2,
            // 10) and (8, 10), the stretch is added from (2, 10) to (8, 10); the first ring then
            // goes on to (10, 10), and the second holds only the stretch.
            const bool secondNearer =
                Vector2D::Distance(*crossings[1], *prev) < Vector2D::Distance(*crossings[0], *prev);
            orient(*crossings[secondNearer ? 1 : 0]);
            const PointList line = collision.GetPoints();
            current->AddPoints(line);
            second->AddPoints(line);
            current = first.get();
        }
        current->AddPoint(p);
        prev = p;
    }

    // The larger ring is the grown polygon. It is the second one when, for example, the outline's
    // walk starts in the part that the stretch closes off.
    Polygon2DPtr merged = second->GetArea() > first->GetArea() ? second : first;
    // Merged rings that fold over themselves or take no more than the
    // polygon had came from a walk that missed a crossing.
    const double before = std::fabs(Polygon2D::SignedSum(outline));
    if (merged->points->size() < 3 || std::fabs(Polygon2D::SignedSum(*merged->points)) < before ||
        SliceInputChecks::RingCrossesItself(*merged->points)) {
        Dezera2RStaticFlag::Warning("ComplexMerger: the stretch does not enclose an area with the outline");
        return result;
    }
    merged->Normalize();
    // The holes can be carried over whole because MergeStretch turned away a stretch that crosses
    // one.
    for (const Polygon2DPtr& hole : *polygon.holes) merged->AddHole(hole);
    result->AddPolygon(merged);
    result->AddSlice(mergeLine);
    return result;
}

}  // namespace geometry
