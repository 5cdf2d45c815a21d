/*
 * Combines an outline with its holes, running Math2D's tests on the outline and on each hole in
 * turn. Holes are polygons too, so area, point tests, normalising and offsetting recurse into
 * holes of holes. The constructors keep both list pointers non-null, which the other methods rely
 * on when they dereference them. Normalize and ToOffset change the existing lists or points,
 * whereas ToRotation and ToScale build new ones.
 */
#include "geometry/shapes/Polygon2D.h"

#include <algorithm>
#include <cmath>

#include "geometry/shapes/Math2D.h"

namespace geometry {

Polygon2D::Polygon2D() : points(MakePointList()), holes(MakePolygonList()) {}

// A null list is replaced by a new empty one. A given list is held by pointer, so later changes to
// it show in this polygon.
Polygon2D::Polygon2D(PointListPtr pointList, PolygonListPtr holeList)
    : points(pointList ? std::move(pointList) : MakePointList()),
      holes(holeList ? std::move(holeList) : MakePolygonList()) {}

Polygon2D::Polygon2D(const Polygon2D& other)
    : points(MakePointList(*other.points)), holes(MakePolygonList(*other.holes)) {}

// Twice the enclosed area, positive for a clockwise outline with y up. The square (0, 0), (0, 1),
// (1, 1), (1, 0) sums to 2.
double Polygon2D::SignedSum(const PointList& outline) {
    if (outline.empty()) return 0.0;
    const Vector2D* prev = outline.back().get();
    double sum = 0.0;
    for (const Vector2DPtr& p : outline) {
        sum += (p->x - prev->x) * (p->y + prev->y);
        prev = p.get();
    }
    return sum;
}

bool Polygon2D::IsClockwise() const {
    return SignedSum(*points) > 0.0;
}

// Reverses the lists in place, so other holders of them see the new order. Holes are made
// clockwise as well, the same direction as the outline.
void Polygon2D::Normalize() {
    if (!IsClockwise()) std::reverse(points->begin(), points->end());
    for (const Polygon2DPtr& hole : *holes) hole->Normalize();
}

// Works for either direction. A hole's own holes count back in: 100 with a hole of 20 that itself
// holds one of 5 gives 100 - (20 - 5) = 85.
double Polygon2D::GetArea() const {
    double area = std::fabs(SignedSum(*points) * 0.5);
    for (const Polygon2DPtr& hole : *holes) area -= hole->GetArea();
    return area;
}

engine::Rect Polygon2D::GetBounds() const {
    return Math2D::GetBounds(*points);
}

// Returns the first hole that contains the point. The hole's own PointInPoly excludes its inner
// holes, so a point in one of those is not in the hole.
Polygon2DPtr Polygon2D::PointInHole(const Vector2D& point) const {
    for (const Polygon2DPtr& hole : *holes)
        if (hole->PointInPoly(point)) return hole;
    return nullptr;
}

bool Polygon2D::PointInPoly(const Vector2D& point) const {
    if (PointInHole(point)) return false;
    return Math2D::PointInPoly(point, *points);
}

bool Polygon2D::PolyInPoly(const Polygon2D& poly) const {
    for (const Polygon2DPtr& hole : *holes)
        if (Math2D::PolyIntersectPoly(poly, *hole)) return false;
    return Math2D::PolyInPoly(*this, poly);
}

// Outline crossings come first, then those of each hole in list order; they are not sorted along
// the line.
PointList Polygon2D::GetListLineIntersectPoly(const Pair2D& line) const {
    PointList result = Math2D::GetListLineIntersectPoly(line, *this);
    for (const Polygon2DPtr& hole : *holes) {
        PointList crossings = Math2D::GetListLineIntersectPoly(line, *hole);
        result.insert(result.end(), crossings.begin(), crossings.end());
    }
    return result;
}

PolygonList Polygon2D::LineIntersectHoles(const Pair2D& pair) const {
    PolygonList result;
    for (const Polygon2DPtr& hole : *holes)
        if (Math2D::LineIntersectPoly(pair, *hole)) result.push_back(hole);
    return result;
}

PolygonList Polygon2D::GetListSliceIntersectHoles(const PointList& slice) const {
    PolygonList result;
    for (const Polygon2DPtr& hole : *holes)
        if (Math2D::SliceIntersectPoly(slice, *hole)) result.push_back(hole);
    return result;
}

bool Polygon2D::SliceIntersectPoly(const PointList& slice) const {
    if (Math2D::SliceIntersectPoly(slice, *this)) return true;
    for (const Polygon2DPtr& hole : *holes)
        if (Math2D::SliceIntersectPoly(slice, *hole)) return true;
    return false;
}

// Moves this polygon's own points, and the returned polygon shares them, so both show the shift. A
// point object listed twice would be moved twice.
Polygon2DPtr Polygon2D::ToOffset(const Vector2D& pos) {
    for (const Vector2DPtr& p : *points) p->Inc(pos);
    auto movedHoles = MakePolygonList();
    movedHoles->reserve(holes->size());
    for (const Polygon2DPtr& hole : *holes) movedHoles->push_back(hole->ToOffset(pos));
    return MakePolygon(points, std::move(movedHoles));
}

Polygon2DPtr Polygon2D::ToRotation(float rotation) const {
    return ToRotation(rotation, Vector2D(0.0, 0.0));
}

// Turns each point about center by radians through its distance and angle: (1, 0) about the origin
// by 1.5708 lands near (0, 1). The result is built from the outline alone, in single precision.
Polygon2DPtr Polygon2D::ToRotation(float rotation, const Vector2D& center) const {
    auto result = MakePolygon();
    result->points->reserve(points->size());
    const float cx = static_cast<float>(center.x);
    const float cy = static_cast<float>(center.y);
    for (const Vector2DPtr& p : *points) {
        const float d = static_cast<float>(Vector2D::Distance(*p, center));
        const float a = static_cast<float>(Vector2D::Atan2(*p, center));
        result->AddPoint(std::cos(a + rotation) * d + cx, std::sin(a + rotation) * d + cy);
    }
    return result;
}

Polygon2DPtr Polygon2D::ToScale(const engine::Vector2& scale) const {
    return ToScale(scale, Vector2D(0.0, 0.0));
}

// Scales each axis on its own, measured from center: with scale (2, 1) about the origin, (3, 4)
// has distance 5 and becomes about (6, 4). Points pass through float, so even a scale of 1 can
// round them.
Polygon2DPtr Polygon2D::ToScale(const engine::Vector2& scale, const Vector2D& center) const {
    auto result = MakePolygon();
    result->points->reserve(points->size());
    const float cx = static_cast<float>(center.x);
    const float cy = static_cast<float>(center.y);
    for (const Vector2DPtr& p : *points) {
        const float d = static_cast<float>(Vector2D::Distance(*p, center));
        const float a = static_cast<float>(Vector2D::Atan2(*p, center));
        result->AddPoint(scale.x * (std::cos(a) * d) + cx, scale.y * (std::sin(a) * d) + cy);
    }
    return result;
}

}  // namespace geometry
