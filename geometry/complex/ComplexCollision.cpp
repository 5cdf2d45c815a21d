/*
 * Walks a stretch segment by segment against one polygon and keeps, in path order, the crossings
 * and the stretch points that lie between them. The first and last entries then give two pairs of
 * ends, set slightly outside and slightly inside the material. The outer ends around the inside
 * points form the slice path, which is tested against the outline and the holes to collect the
 * crossed edges. Each stage reads what the one before it stored, so their order matters. A later
 * reversal changes the direction of the entries and ends, but leaves the crossed edges in ring
 * order.
 */
#include "geometry/complex/ComplexCollision.h"

#include <algorithm>

#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Vector2DList.h"

namespace geometry {

namespace {

constexpr double kEndOffset = static_cast<double>(0.001f);
constexpr double kThinning = static_cast<double>(0.01f);

// `end` moved `distance` away from `from`.
Vector2DPtr MovedAway(const Vector2D& end, const Vector2D& from, double distance) {
    // The end is shared with the entry list and Push works in place, hence the copy. A negative
    // distance moves the end towards `from` instead.
    Vector2DPtr moved = end.Copy();
    moved->Push(Vector2D::Atan2(end, from), distance);
    return moved;
}

}  // namespace

ComplexCollision::ComplexCollision(const Polygon2D& polygon, const PointList& stretch,
                                   const HoleBoxes* holes) {
    // Assumes the stretch starts outside the material. For a path with points out, in, in, out,
    // the first segment's crossing sets this, both middle points are stored as Inside, and the
    // last crossing clears it: four entries and a count of 2.
    bool inside = false;
    for (size_t i = 1; i < stretch.size(); ++i) {
        const Pair2D segment(stretch[i - 1], stretch[i]);
        const PointList crossings =
            holes ? holes->GetListLineIntersectPoly(segment) : polygon.GetListLineIntersectPoly(segment);
        if (crossings.size() == 1) {
            collisionCount += 1;
            points.push_back({crossings[0], ComplexCollisionPoint::Type::Crossing});
            inside = !inside;
        } else if (crossings.size() == 2) {
            collisionCount += 2;
            // The crossings need not come in path order, so they are sorted by distance from the
            // segment's start. Going in and out again within one segment leaves `inside`
            // unchanged.
            const PointList sorted = Vector2DList::GetListSortedToPoint(crossings, *segment.A);
            points.push_back({sorted[0], ComplexCollisionPoint::Type::Crossing});
            points.push_back({sorted[1], ComplexCollisionPoint::Type::Crossing});
        } else if (crossings.size() > 2) {
            unsupported = true;
        }
        if (inside) points.push_back({stretch[i], ComplexCollisionPoint::Type::Inside});
    }

    // Fills the cache, so it may run only once all entries are in place.
    const PointList& inner = GetPointsInside();
    if (!inner.empty() && !points.empty()) {
        const Vector2D& first = *First();
        const Vector2D& last = *Last();
        // Each end moves along its own last bit of path, away from the neighbouring inside point,
        // because the path may bend in between.
        outerEnds =
            Pair2D(MovedAway(first, *inner.front(), kEndOffset), MovedAway(last, *inner.back(), kEndOffset));
        innerEnds = Pair2D(MovedAway(first, *inner.front(), -kEndOffset),
                           MovedAway(last, *inner.back(), -kEndOffset));
    } else if (!points.empty() || !stretch.empty()) {
        // The crossings with this polygon, not the stretch's own ends: a
        // stretch found on one piece may be applied to another piece made
        // by an earlier stretch, which it crosses elsewhere.
        const Vector2D& first = points.empty() ? *stretch.front() : *First();
        const Vector2D& last = points.empty() ? *stretch.back() : *Last();
        // Without inside points the ends move along the line between them: (0, 0) and (10, 0) give
        // outer ends at -0.001 and 10.001 and inner ends at 0.001 and 9.999.
        outerEnds = Pair2D(MovedAway(first, last, kEndOffset), MovedAway(last, first, kEndOffset));
        innerEnds = Pair2D(MovedAway(first, last, -kEndOffset), MovedAway(last, first, -kEndOffset));
    } else {
        outerEnds = Pair2D::Zero();
        innerEnds = Pair2D::Zero();
    }

    const PointList slicePoints = GetSlicePoints();
    if (!holes) {
        const auto record = [&](const PointList& ring) {
            for (const Pair2D& edge : Pair2D::GetList(ring, true))
                if (Math2D::LineIntersectSlice(edge, slicePoints)) crossedEdges.push_back(edge);
        };
        record(*polygon.points);
        for (const Polygon2DPtr& hole : *polygon.holes) record(*hole->points);
        return;
    }
    // Math2D::LineIntersectSlice of each edge (closing edge first, as
    // Pair2D::GetList gives them), for the edges within reach of the path.
    const Box reach = holes->Reach(slicePoints);
    const auto record = [&](const PointList& ring) {
        const size_t n = ring.size();
        for (size_t k = 0; k < n; ++k) {
            const Vector2DPtr& a = ring[k == 0 ? n - 1 : k - 1];
            const Vector2DPtr& b = ring[k];
            if (!a || !b || !Box::Of(*a, *b).Meets(reach)) continue;
            for (size_t i = 1; i < slicePoints.size(); ++i) {
                if (Math2D::SegmentsCross(*a, *b, *slicePoints[i - 1], *slicePoints[i])) {
                    crossedEdges.emplace_back(a, b);
                    // One hit is enough: an edge is recorded once however many path segments cross
                    // it.
                    break;
                }
            }
        }
    };
    record(*polygon.points);
    const PolygonList& rings = *polygon.holes;
    // The index ties a hole to its box, so the boxes must have been built from this polygon with
    // its holes in the same order.
    for (size_t i = 0; i < rings.size(); ++i)
        if (holes->Near(i, reach)) record(*rings[i]->points);
}

Vector2DPtr ComplexCollision::First() const {
    return points.empty() ? nullptr : points.front().point;
}

Vector2DPtr ComplexCollision::Last() const {
    return points.empty() ? nullptr : points.back().point;
}

PointList ComplexCollision::GetPoints() const {
    PointList result;
    result.reserve(points.size());
    for (const ComplexCollisionPoint& p : points) result.push_back(p.point);
    return result;
}

const PointList& ComplexCollision::GetPointsInside() {
    if (!insideCached) {
        insidePoints.clear();
        for (const ComplexCollisionPoint& p : points)
            if (p.type == ComplexCollisionPoint::Type::Inside) insidePoints.push_back(p.point);
        insideCached = true;
    }
    return insidePoints;
}

// Each point is compared with its direct successor, even if that one is dropped too. A run of
// points 0.006 apart therefore shrinks to its last point.
PointList ComplexCollision::GetPointsInsidePlus() {
    PointList sequence;
    sequence.push_back(innerEnds.A);
    const PointList& inner = GetPointsInside();
    sequence.insert(sequence.end(), inner.begin(), inner.end());
    sequence.push_back(innerEnds.B);
    PointList result;
    for (size_t i = 0; i + 1 < sequence.size(); ++i)
        if (!(Vector2D::Distance(*sequence[i], *sequence[i + 1]) < kThinning)) result.push_back(sequence[i]);
    result.push_back(sequence.back());
    return result;
}

PointList ComplexCollision::GetSlicePoints() {
    PointList result;
    result.push_back(outerEnds.A);
    const PointList& inner = GetPointsInside();
    result.insert(result.end(), inner.begin(), inner.end());
    result.push_back(outerEnds.B);
    return result;
}

void ComplexCollision::Reverse() {
    std::reverse(points.begin(), points.end());
    std::swap(outerEnds.A, outerEnds.B);
    std::swap(innerEnds.A, innerEnds.B);
    // The cached list is in the old direction and must be rebuilt on the next call.
    insideCached = false;
    insidePoints.clear();
}

void ComplexCollision::StartNear(const Vector2D& point) {
    if (points.empty()) return;
    // On a tie the present direction stays.
    if (Vector2D::Distance(point, *Last()) < Vector2D::Distance(point, *First())) Reverse();
}

}  // namespace geometry
