#include "geometry/mesh/PreparePolygon.h"

#include <algorithm>
#include <cmath>

#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

// pi / 2 as a float, widened, and its cosine and sine: turning a unit
// direction by it is turning the angle.
constexpr double kQuarterTurn = static_cast<double>(1.5707963705062866f);
const double kQuarterCos = std::cos(kQuarterTurn);
const double kQuarterSin = std::sin(kQuarterTurn);
// How far each moved edge runs on past its corner.
constexpr double kRunOn = 100.0;
// How far, in shifts, a corner may move before the way there is checked
// against the ring's edges.
constexpr double kFreeReach = 2.0;

// The unit direction from `from` to `to`: the cosine and sine of their
// Atan2 angle, without the angle ((1, 0) for coincident points, as
// atan2 (0, 0) = 0).
struct Direction {
    double cos = 1.0, sin = 0.0;
    Direction(const Vector2D& to, const Vector2D& from) {
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length > 0.0) {
            cos = dx / length;
            sin = dy / length;
        }
    }
};

// The edge from `from` to `corner`, moved by `shift` sideways (a quarter
// turn to the right of `direction` for `turn` -1, to the left for 1) and
// run on past the corner along `direction`.
struct MovedEdge {
    Vector2D start, end;
    MovedEdge(const Vector2D& from, const Vector2D& corner, const Direction& direction, double turn,
              double shift)
        : start(from), end(corner) {
        const double sideX = (direction.cos * kQuarterCos - turn * direction.sin * kQuarterSin) * shift;
        const double sideY = (direction.sin * kQuarterCos + turn * direction.cos * kQuarterSin) * shift;
        start.Inc(sideX, sideY);
        end.Inc(sideX, sideY);
        end.Inc(direction.cos * kRunOn, direction.sin * kRunOn);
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

double Side(double ax, double ay, double bx, double by, double px, double py) {
    const double t = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return (t > 0) - (t < 0);
}

// Whether the segment from corner `b` to (x, y) crosses or touches an edge
// of the ring that does not end at `b`.
bool CrossesRing(const PointList& ring, const Vector2D& b, double x, double y) {
    const Vector2D* previous = ring.back().get();
    for (const Vector2DPtr& point : ring) {
        const Vector2D& p = *previous;
        const Vector2D& q = *point;
        previous = point.get();
        if ((p.x == b.x && p.y == b.y) || (q.x == b.x && q.y == b.y)) continue;
        if (std::max(p.x, q.x) < std::min(b.x, x) || std::min(p.x, q.x) > std::max(b.x, x) ||
            std::max(p.y, q.y) < std::min(b.y, y) || std::min(p.y, q.y) > std::max(b.y, y))
            continue;
        if (Side(b.x, b.y, x, y, p.x, p.y) * Side(b.x, b.y, x, y, q.x, q.y) <= 0 &&
            Side(p.x, p.y, q.x, q.y, b.x, b.y) * Side(p.x, p.y, q.x, q.y, x, y) <= 0)
            return true;
    }
    return false;
}

}  // namespace

PointList PreparePolygon::Get(Polygon2D& polygon, float multiplier) {
    PointList result;
    Get(polygon, multiplier, result);
    return result;
}

void PreparePolygon::Get(Polygon2D& polygon, float multiplier, PointList& result) {
    polygon.Normalize();
    const PointList& outline = *polygon.points;
    const std::size_t n = outline.size();
    const double shift = static_cast<double>(0.001f * multiplier);
    result.clear();
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A point listed twice takes the neighbours of its first place.
        const std::size_t at =
            static_cast<std::size_t>(std::find(outline.begin(), outline.end(), outline[i]) - outline.begin());
        const Vector2D& b = *outline[at];
        const Vector2D& a = *outline[Neighbour(outline, at, n - 1, std::fabs(shift))];
        const Vector2D& c = *outline[Neighbour(outline, at, 1, std::fabs(shift))];
        const MovedEdge before(a, b, Direction(b, a), -1.0, shift);
        const MovedEdge after(c, b, Direction(b, c), 1.0, shift);
        double x, y;
        if (!Math2D::SegmentCrossing(before.start, before.end, after.start, after.end, x, y)) continue;
        // Where the moved edges meet far from the corner, outside the
        // material, the corner moves by the shift only, towards that
        // crossing: at a needle they meet beyond their own ends, and at a
        // sharp corner they may reach past an edge nearby.
        const double reach = std::hypot(x - b.x, y - b.y);
        const bool beyondEnds = reach > std::min(Vector2D::Distance(a, b), Vector2D::Distance(c, b));
        if (beyondEnds || (reach > kFreeReach * std::fabs(shift) && CrossesRing(outline, b, x, y))) {
            const double scale = std::fabs(shift) / reach;
            x = b.x + (x - b.x) * scale;
            y = b.y + (y - b.y) * scale;
        }
        result.push_back(MakePoint(x, y));
    }
}

}  // namespace geometry
