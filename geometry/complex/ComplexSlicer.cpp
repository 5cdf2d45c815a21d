#include "geometry/complex/ComplexSlicer.h"

#include <cmath>
#include <unordered_map>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexCollision.h"
#include "geometry/complex/ComplexSlicerHoleToHole.h"
#include "geometry/complex/ComplexSlicerHoles.h"
#include "geometry/complex/ComplexSlicerPlain.h"
#include "geometry/complex/CutSlicer.h"
#include "geometry/complex/HoleBoxes.h"
#include "geometry/complex/PathStretches.h"
#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "geometry/slice/SliceInputChecks.h"
#include "geometry/slice/SliceType.h"

namespace geometry {

namespace {

// Below this share of the polygon's outline a piece holds no material.
constexpr double kEmptyPiece = 1e-12;
// Pieces may overlap where their cut lines are thinned differently near
// the ends (by less than 0.011 each way); beyond that they are wrong.
constexpr double kOverlapSlack = 1e-3;
constexpr double kOverlapShare = 1e-6;

// The case walks follow the polygon's clockwise rings, so a piece on the far
// side of the stretch (a cut-off bay, an island) comes out counter-clockwise:
// every piece is turned clockwise, and pieces without material are dropped.
void Tidy(Slice2D& result, const Polygon2D& polygon) {
    if (result.GetPolygons().empty()) return;
    const double whole = std::fabs(Polygon2D::SignedSum(*polygon.points));
    const PolygonList pieces = result.GetPolygons();
    for (const Polygon2DPtr& piece : pieces) {
        if (piece->points->size() < 3 ||
            std::fabs(Polygon2D::SignedSum(*piece->points)) <= kEmptyPiece * whole) {
            result.RemovePolygon(piece);
            continue;
        }
        piece->Normalize();
    }
}

}  // namespace

Slice2DPtr ComplexSlicer::Slice(const Polygon2DPtr& polygon, const PointList& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (!SliceInputChecks::PathMeetsPolygon(
            polygon, slice, "ComplexSlicer: no polygon to slice",
            "ComplexSlicer: the polygon or the path has non-finite coordinates; nothing is cut"))
        return result;
    if (complexSliceType != SliceType::Regular) {
        Slice2DPtr inside = CutSlicer::SlicePolygonInside(polygon, slice);
        if (!inside->GetPolygons().empty()) return inside;
    }
    return SliceBySplitSlices(polygon, slice);
}

std::vector<PointList> ComplexSlicer::GetSplitSlices(const Polygon2D& polygon, const PointList& slice) {
    return PathStretches::Split(polygon, slice, true);
}

Slice2DPtr ComplexSlicer::SliceBySplitSlices(const Polygon2DPtr& polygon, const PointList& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    std::vector<PointList> stretches = GetSplitSlices(*polygon, slice);
    if (stretches.empty()) return result;

    result->AddPolygon(polygon);
    // What was found of each piece made so far.
    std::unordered_map<const Polygon2D*, OutlineFacts> known;
    const double grow = static_cast<double>(precision);
    for (PointList& stretch : stretches) {
        const size_t n = stretch.size();
        if (n < 2) continue;
        for (const Vector2DPtr& p : stretch) result->AddCollision(p);
        PathStretches::PushEnds(stretch, grow);

        const PolygonList working = result->GetPolygons();
        for (const Polygon2DPtr& piece : working) {
            const auto it = known.find(piece.get());
            PieceFacts facts;
            facts.before = it == known.end() ? nullptr : &it->second;
            Slice2DPtr cut = SlicePath(*piece, stretch, &facts);
            if (cut->GetPolygons().empty()) continue;
            for (const PointListPtr& line : cut->slices) result->AddSlice(line);
            for (const Polygon2DPtr& p : cut->GetPolygons()) result->AddPolygon(p);
            result->RemovePolygon(piece);
            if (it != known.end()) known.erase(it);
            for (const Polygon2DPtr& p : cut->GetPolygons())
                if (OutlineFacts* found = facts.Find(p.get())) known[p.get()] = std::move(*found);
        }
    }
    result->RemovePolygon(polygon);
    return result;
}

namespace {

Slice2DPtr CutAlong(const Polygon2D& polygon, const PointList& stretch, bool crossesItself,
                    const HoleBoxes& holeBoxes, PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    if (holeBoxes.PointInPoly(*stretch.front()) || holeBoxes.PointInPoly(*stretch.back())) return result;
    ComplexCollision collision(polygon, PointList(stretch), &holeBoxes);
    if (collision.unsupported) {
        Dezera2RStaticFlag::Warning(
            "ComplexSlicer: a segment of the stretch crosses the polygon three times or more");
        return result;
    }
    // A stretch found on one piece and applied to another made by an earlier
    // stretch may leave and re-enter it; only one way in and one way out
    // makes a cut.
    if (collision.collisionCount != 2) return result;
    const size_t holes = holeBoxes.GetListSliceIntersectHoles(stretch).size();
    Slice2DPtr cut;
    if (holes == 2) {
        cut = ComplexSlicerHoleToHole::Slice(polygon, stretch, collision, facts);
    } else if (holes == 1) {
        cut = ComplexSlicerHoles::Slice(polygon, stretch, collision, facts);
    } else if (holes == 0) {
        cut = ComplexSlicerPlain::Slice(polygon, stretch, collision, facts);
    } else {
        return result;
    }
    Tidy(*cut, polygon);
    // A stretch that crosses itself is cut along as it is (when the variant
    // allows it), folds and all.
    if (crossesItself) return cut;
    // A stretch along the polygon's own boundary (back along an earlier cut
    // that opened a hole) meets it where the walks cannot tell the sides
    // apart, and the pieces come out overlapping.
    double pieces = 0.0;
    for (const Polygon2DPtr& piece : cut->GetPolygons()) pieces += piece->GetArea();
    const double whole = polygon.GetArea();
    if (pieces > whole + kOverlapSlack + kOverlapShare * whole) {
        Dezera2RStaticFlag::Warning(
            "ComplexSlicer: the pieces would overlap; the stretch runs along the boundary");
        return result;
    }
    // The same along an earlier cut line that the stretch retraces: the walk
    // takes the wrong side somewhere and a ring folds over itself.
    for (const Polygon2DPtr& piece : cut->GetPolygons()) {
        if (SliceInputChecks::RingCrossesItself(*piece->points, facts->before)) {
            Dezera2RStaticFlag::Warning(
                "ComplexSlicer: a piece would cross itself; the stretch runs along the boundary");
            return result;
        }
        if (OutlineFacts* found = facts->Find(piece.get())) {
            // Tidy may have turned the outline round since its holes were
            // given: what was found then no longer speaks of it.
            if (!SamePoints(*piece->points, found->points.data(), found->points.size())) {
                *found = OutlineFacts();
                for (const Vector2DPtr& p : *piece->points) found->points.push_back(*p);
            }
            found->simple = true;
        }
    }
    return cut;
}

}  // namespace

Slice2DPtr ComplexSlicer::SlicePath(const Polygon2D& polygon, const PointList& stretch) {
    return SlicePath(polygon, stretch, nullptr);
}

Slice2DPtr ComplexSlicer::SlicePath(const Polygon2D& polygon, const PointList& stretch, PieceFacts* facts) {
    Slice2DPtr result = Slice2D::Create(nullptr, stretch);
    if (stretch.size() < 2 || polygon.points->empty()) return result;
    const bool crossesItself = Math2D::SliceIntersectItself(stretch);
    if (complexSliceType == SliceType::Regular && crossesItself) {
        Dezera2RStaticFlag::Warning("ComplexSlicer: the stretch crosses itself");
        return result;
    }
    PieceFacts none;
    if (!facts) facts = &none;
    const HoleBoxes holeBoxes(polygon);
    facts->holes = &holeBoxes;
    Slice2DPtr cut = CutAlong(polygon, stretch, crossesItself, holeBoxes, facts);
    facts->holes = nullptr;
    return cut;
}

}  // namespace geometry
