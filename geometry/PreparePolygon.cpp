#include "geometry/PreparePolygon.h"

#include <algorithm>
#include <cmath>

#include "geometry/Math2D.h"

namespace geometry {

namespace {

// pi / 2 as a float, widened.
constexpr double kQuarterTurn = static_cast<double>(1.5707963705062866f);
// How far each moved edge runs on past its corner.
constexpr double kRunOn = 100.0;

// The edge from `from` to `corner`, moved by `shift` at angle `side` and
// run on past the corner at angle `direction`: the arithmetic of pushing
// copies of both ends, one sine and cosine per angle.
struct MovedEdge {
    Vector2D start, end;
    MovedEdge(const Vector2D& from, const Vector2D& corner, double direction, double side, double shift)
        : start(from), end(corner) {
        const double sideX = std::cos(side) * shift, sideY = std::sin(side) * shift;
        start.Inc(sideX, sideY);
        end.Inc(sideX, sideY);
        end.Inc(std::cos(direction) * kRunOn, std::sin(direction) * kRunOn);
    }
};

// The position of the ring point nearest to ring[at], walking by `step`
// (1 or n - 1), that lies farther from it than `reach`; the next position
// when every other point lies that close.
std::size_t Neighbour(const PointList& ring, std::size_t at, std::size_t step, double reach) {
    const std::size_t n = ring.size();
    const Vector2D& b = *ring[at];
    const double reach2 = reach * reach;
    for (std::size_t i = (at + step) % n; i != at; i = (i + step) % n) {
        const double dx = ring[i]->x - b.x, dy = ring[i]->y - b.y;
        if (dx * dx + dy * dy > reach2) return i;
    }
    return (at + step) % n;
}

}  // namespace

PointList PreparePolygon::Get(Polygon2D& polygon, float multiplier) {
    polygon.Normalize();
    const PointList& outline = *polygon.points;
    const std::size_t n = outline.size();
    const double shift = static_cast<double>(0.001f * multiplier);
    PointList result;
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A point listed twice takes the neighbours of its first place.
        const std::size_t at =
            static_cast<std::size_t>(std::find(outline.begin(), outline.end(), outline[i]) - outline.begin());
        const Vector2D& b = *outline[at];
        const Vector2D& a = *outline[Neighbour(outline, at, n - 1, std::fabs(shift))];
        const Vector2D& c = *outline[Neighbour(outline, at, 1, std::fabs(shift))];
        const double toB = Vector2D::Atan2(b, a);
        const double fromCToB = Vector2D::Atan2(b, c);
        const MovedEdge before(a, b, toB, toB - kQuarterTurn, shift);
        const MovedEdge after(c, b, fromCToB, fromCToB + kQuarterTurn, shift);
        double x, y;
        if (Math2D::SegmentCrossing(before.start, before.end, after.start, after.end, x, y))
            result.push_back(std::make_shared<Vector2D>(x, y));
    }
    return result;
}

}  // namespace geometry
