/*
 * Answers point and crossing queries on a polygon with holes, using a box per hole to avoid
 * walking rings that cannot matter. The constructor measures the boxes and the largest coordinate
 * once; the queries then run the exact test on the holes left over. Boxes and holes are matched by
 * index, so adding, removing or reordering holes makes the boxes stale.
 */
#include "geometry/complex/HoleBoxes.h"

#include <algorithm>
#include <cmath>

#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

constexpr Box kPlane{-INFINITY, -INFINITY, INFINITY, INFINITY};

// The box of the ring's points; empty (meeting nothing) without points and
// all of the plane when a coordinate is not finite.
Box RingBox(const PointList& ring, double& extent) {
    // Inverted limits let the first point set all four sides.
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vector2DPtr& p : ring) {
        // `std::min` and `std::max` would pass over a NaN here and leave a box too small, so the
        // whole plane is used and no hole is wrongly skipped.
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) {
            extent = INFINITY;
            return kPlane;
        }
        box = {std::min(box.x0, p->x), std::min(box.y0, p->y), std::max(box.x1, p->x),
               std::max(box.y1, p->y)};
        extent = RaiseExtent(extent, *p);
    }
    return box;
}

// A point outside a ring's box: every edge's crossing count of the ray
// left of it is zero, or they cancel out round the ring.
bool Outside(const Box& box, const Vector2D& point) {
    return point.x < box.x0 || point.x > box.x1 || point.y < box.y0 || point.y > box.y1;
}

}  // namespace

HoleBoxes::HoleBoxes(const Polygon2D& polygon) : polygon_(polygon) {
    // Only the extent is wanted from the outline; its box is dropped.
    RingBox(*polygon.points, extent_);
    boxes_.reserve(polygon.holes->size());
    for (const Polygon2DPtr& hole : *polygon.holes) boxes_.push_back(RingBox(*hole->points, extent_));
}

Polygon2DPtr HoleBoxes::PointInHole(const Vector2D& point) const {
    const PolygonList& holes = *polygon_.holes;
    // For a hole box from (4,4) to (6,6), the point (1,5) is rejected by 1 < 4 without looking at
    // an edge.
    for (size_t i = 0; i < holes.size(); ++i)
        if (!Outside(boxes_[i], point) && holes[i]->PointInPoly(point)) return holes[i];
    return nullptr;
}

bool HoleBoxes::PointInPoly(const Vector2D& point) const {
    if (PointInHole(point)) return false;
    return Math2D::PointInPoly(point, *polygon_.points);
}

Box HoleBoxes::Reach(const PointList& points) const {
    if (points.empty()) return kPlane;
    // A copy, so that one far-off query does not widen the reach of later ones.
    double extent = extent_;
    const Box box = RingBox(points, extent);
    return box.Grown(CrossingReach(extent));
}

PointList HoleBoxes::GetListLineIntersectPoly(const Pair2D& line) const {
    // The box needs both ends, so a line lacking one goes to the polygon's own method.
    if (!line.HasEnds()) return polygon_.GetListLineIntersectPoly(line);
    PointList result = Math2D::GetListLineIntersectPoly(line, polygon_);
    const Box reach = Reach({line.A, line.B});
    const PolygonList& holes = *polygon_.holes;
    for (size_t i = 0; i < holes.size(); ++i) {
        if (!Near(i, reach)) continue;
        PointList crossings = Math2D::GetListLineIntersectPoly(line, *holes[i]);
        result.insert(result.end(), crossings.begin(), crossings.end());
    }
    return result;
}

PolygonList HoleBoxes::GetListSliceIntersectHoles(const PointList& slice) const {
    PolygonList result;
    const Box reach = Reach(slice);
    const PolygonList& holes = *polygon_.holes;
    for (size_t i = 0; i < holes.size(); ++i)
        if (Near(i, reach) && Math2D::SliceIntersectPoly(slice, *holes[i])) result.push_back(holes[i]);
    return result;
}

}  // namespace geometry
