#include "geometry/PreparePolygon.h"

#include <algorithm>

#include "geometry/Math2D.h"

namespace geometry {

namespace {

// pi / 2 as a float, widened.
constexpr double kQuarterTurn = static_cast<double>(1.5707963705062866f);
// How far each moved edge runs on past its corner.
constexpr double kRunOn = 100.0;

// The edge from `from` to `corner` moved by `shift` at `side` and run on
// past the corner along `direction`.
Pair2D MovedEdge(const Vector2D& from, const Vector2D& corner, double direction, double side, double shift) {
    Vector2DPtr start = from.Copy();
    start->Push(side, shift);
    Vector2DPtr end = corner.Copy();
    end->Push(side, shift);
    end->Push(direction, kRunOn);
    return Pair2D(start, end);
}

}  // namespace

PointList PreparePolygon::Get(Polygon2D& polygon, float multiplier) {
    polygon.Normalize();
    const PointList& outline = *polygon.points;
    const std::size_t n = outline.size();
    const double shift = static_cast<double>(0.001f * multiplier);
    PointList result;
    for (const Vector2DPtr& b : outline) {
        const std::size_t at =
            static_cast<std::size_t>(std::find(outline.begin(), outline.end(), b) - outline.begin());
        const Vector2D& a = *outline[(at + n - 1) % n];
        const Vector2D& c = *outline[(at + 1) % n];
        const double toB = Vector2D::Atan2(*b, a);
        const double fromCToB = Vector2D::Atan2(*b, c);
        const Pair2D before = MovedEdge(a, *b, toB, toB - kQuarterTurn, shift);
        const Pair2D after = MovedEdge(c, *b, fromCToB, fromCToB + kQuarterTurn, shift);
        if (Vector2DPtr corner = Math2D::GetPointLineIntersectLine(before, after)) result.push_back(corner);
    }
    return result;
}

}  // namespace geometry
