/*
 * Turns a point and an angle into a segment that just spans the material around the point, and has
 * LinearSlicer cut along it. The explosions repeat that cut on the pieces they have so far, pass
 * after pass. SliceFromPoint answers a miss with no polygons, which TakePieces takes as a sign to
 * keep the piece. The polygon passed in is changed on the way, so a caller that needs it as it was
 * must copy it first.
 */
#include "geometry/linear/PointSlicer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/shapes/Vector2DList.h"

namespace geometry {

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kDegToRad = 0.017453292f;
// Half the side of the hole an explosion at a point starts from.
constexpr float kCentreHoleSize = 0.1f;
// How far from the centre each cut of an explosion at a point is aimed.
constexpr double kAimDistance = static_cast<double>(0.4f);

std::int32_t TargetCount(std::int32_t explosionSlices) {
    return explosionSlices > 0 ? explosionSlices : slicing::Dezera2RSettings::GetExplosionSlices();
}

bool Reached(Slice2D& result, std::int32_t target) {
    return static_cast<std::int64_t>(result.GetPolygons().size()) >= target;
}

// Replaces `piece` in `result` by the pieces of `cut`; false when nothing was cut.
bool TakePieces(Slice2D& result, const Polygon2DPtr& piece, Slice2D& cut) {
    if (cut.GetPolygons().empty()) return false;
    for (const PointListPtr& line : cut.slices) result.AddSlice(line);
    for (const Polygon2DPtr& p : cut.GetPolygons()) result.AddPolygon(p);
    result.RemovePolygon(piece);
    return true;
}

}  // namespace

Slice2DPtr PointSlicer::SliceFromPoint(const Polygon2DPtr& polygon, const Vector2DPtr& point,
                                       float rotation) {
    Slice2DPtr result = Slice2D::Create(nullptr, point, rotation);
    if (!polygon || !point) {
        Dezera2RStaticFlag::Warning("PointSlicer: no polygon or no point to slice from");
        return result;
    }
    // Runs before the checks below, so the polygon is normalised even when nothing is then cut.
    polygon->Normalize();
    if (!std::isfinite(point->x) || !std::isfinite(point->y) || !std::isfinite(rotation)) {
        engine::Log::Error("PointSlicer: the point or the rotation is not finite; nothing is cut");
        return result;
    }

    Vector2DPtr ahead = point->Copy();
    ahead->Push(rotation, kRayLength);
    Vector2DPtr behind = point->Copy();
    behind->Push(rotation, -kRayLength);
    if (!polygon->PointInPoly(*point)) return result;

    const PointList forward = polygon->GetListLineIntersectPoly(Pair2D(point, ahead));
    const PointList backward = polygon->GetListLineIntersectPoly(Pair2D(point, behind));
    if (forward.empty() || backward.empty()) return result;

    // The chord of the line through the material around the point.
    const Vector2DPtr front = Vector2DList::GetListSortedToPoint(forward, *point).front();
    // Only the nearest crossing each way counts. In a square from x = 0 to 10 with a hole over x =
    // 6 to 8, a line along x through (4, 5) gives (6, 5) and (0, 5), so the cut stops at the hole
    // and spares the material beyond.
    const Vector2DPtr back = Vector2DList::GetListSortedToPoint(backward, *point).front();
    result->AddPolygon(polygon);
    result->AddCollision(front);
    result->AddCollision(back);

    // Copies, because the result now holds the crossings as collisions and they must not move with
    // the lengthened ends.
    Vector2DPtr a = front->Copy();
    Vector2DPtr b = back->Copy();
    const double angle = Vector2D::Atan2(*a, *b);
    a->Push(angle, static_cast<double>(LinearSlicer::precision));
    b->Push(angle, -static_cast<double>(LinearSlicer::precision));

    const PolygonList working = result->GetPolygons();
    for (const Polygon2DPtr& piece : working) {
        Slice2DPtr cut = LinearSlicer::Slice(piece, Pair2D(a, b));
        TakePieces(*result, piece, *cut);
    }
    // The uncut input must not stay as a piece, or the explosions could not tell that the cut
    // failed.
    result->RemovePolygon(polygon);
    return result;
}

Slice2DPtr PointSlicer::Explode(const Polygon2DPtr& polygon, std::int32_t explosionSlices) {
    const std::int32_t target = TargetCount(explosionSlices);
    Slice2DPtr result = Slice2D::Create(nullptr, Slice2DType::Explode);
    if (!polygon) {
        Dezera2RStaticFlag::Warning("PointSlicer: no polygon to explode");
        return result;
    }
    // Taken once from the whole polygon, so a point drawn for a small piece can miss it; that
    // piece then waits for a later pass.
    const engine::Rect bounds = polygon->GetBounds();
    result->AddPolygon(polygon);
    // The target is tested between passes only and can be overshot: with a target of 5, a pass
    // that starts on 4 pieces and halves each ends with 8.
    for (int pass = 0; pass < kExplosionPasses && !Reached(*result, target); ++pass) {
        const PolygonList pieces = result->GetPolygons();
        for (const Polygon2DPtr& piece : pieces) {
            const float x = engine::Random::Range(0.0f, bounds.width);
            const float y = engine::Random::Range(0.0f, bounds.height);
            const float angle = engine::Random::Range(0.0f, kFullTurn);
            const Vector2DPtr at = MakePoint(bounds.x + x, bounds.y + y);
            Slice2DPtr cut = SliceFromPoint(piece, at, angle);
            TakePieces(*result, piece, *cut);
        }
    }
    return result;
}

Slice2DPtr PointSlicer::ExplodeByPoint(const Polygon2DPtr& polygon, const Vector2DPtr& point,
                                       std::int32_t explosionSlices) {
    const std::int32_t target = TargetCount(explosionSlices);
    Slice2DPtr result = Slice2D::Create(nullptr, point);
    if (!polygon || !point) {
        Dezera2RStaticFlag::Warning("PointSlicer: no polygon or no point to explode at");
        return result;
    }
    if (!polygon->PointInPoly(*point)) return result;

    float angle = static_cast<float>(engine::Random::Range(0, 360)) * kDegToRad;
    Polygon2DPtr centre = Polygon2D::Create(Polygon2D::PolygonType::Square, kCentreHoleSize);
    polygon->AddHole(centre->ToOffset(*point));
    result->AddPolygon(polygon);

    for (int pass = 0; pass < kExplosionPasses && !Reached(*result, target); ++pass) {
        const PolygonList pieces = result->GetPolygons();
        for (const Polygon2DPtr& piece : pieces) {
            // The angle carries on over pieces and passes, so successive cuts fan round the point:
            // from 90 degrees, steps of 20 and 30 aim at 110 and then 140.
            angle += static_cast<float>(engine::Random::Range(15, 45)) * kDegToRad;
            Vector2DPtr aim = point->Copy();
            // The aim has to clear the hole, as SliceFromPoint cuts nothing from a point outside
            // the material. The square's corners are about 0.14 from its centre, so 0.4 clears it
            // at every angle.
            aim->Push(angle, kAimDistance);
            Slice2DPtr cut = SliceFromPoint(piece, aim, angle);
            TakePieces(*result, piece, *cut);
        }
    }
    return result;
}

Slice2DPtr PointSlicer::ExplodeInPoint(const Polygon2DPtr& polygon, const Vector2DPtr& point,
                                       std::int32_t /*explosionSlices*/) {
    // Passing 0 selects the configured count. The point only decides whether to explode; the cuts
    // fall at random places in the bounds.
    if (polygon && point && polygon->PointInPoly(*point)) return Explode(polygon, 0);
    if (!polygon || !point) Dezera2RStaticFlag::Warning("PointSlicer: no polygon or no point to explode at");
    return Slice2D::Create(nullptr, point);
}

}  // namespace geometry
