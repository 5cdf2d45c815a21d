#pragma once
// Static walks over point lists. Every result is a new list holding the
// input's own point objects (and new crossing points); inputs never change.

#include <iterator>
#include <ranges>
#include <vector>

#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"

namespace engine {
class Transform;
}

namespace geometry {

class Vector2DList {
public:
    // The list rotated to start at the element identical to `point`; empty
    // when no element is that object.
    static PointList GetListStartingPoint(const PointList& pointsList, const Vector2DPtr& point);
    // The closed outline walked from its first crossing with `line`: with one
    // crossing X on edge k, X, p[k], ..., p[k-1], X (two distinct crossing
    // objects at the same place). No crossing: empty.
    // Any random-access range of points serves as the ring (a reversed view,
    // say).
    // `bound`, when given, is at least |x| + |y| of every point of the ring
    // (it only speeds the walk up).
    template <std::ranges::random_access_range Ring>
    static PointList GetListStartingIntersectLine(const Ring& pointsList, const Pair2D& line,
                                                  double bound = -1.0);
    // The same walk against a path.
    static PointList GetListStartingIntersectSlice(const PointList& pointsList, const PointList& slice);
    // The same points by increasing distance to `point`; ties keep their order.
    static PointList GetListSortedToPoint(const PointList& pointsList, const Vector2D& point);
    // Local points of `transform` mapped to the world (single precision).
    static PointList PointsToWorldSpace(const engine::Transform& transform, const PointList& pointsList);

private:
    struct Crossing {
        size_t edge;  // edge i runs from p[i - 1] to p[i]
        double x, y;
    };
    // The two passes over the ring's edges: the first starts collecting at
    // the first crossing, the second stops at the next one.
    template <std::ranges::random_access_range Ring>
    static PointList WalkFromFirstCrossing(const Ring& ring, const std::vector<Crossing>& crossings);
};

template <std::ranges::random_access_range Ring>
PointList Vector2DList::WalkFromFirstCrossing(const Ring& ring, const std::vector<Crossing>& crossings) {
    PointList result;
    const size_t n = static_cast<size_t>(std::ranges::size(ring));
    if (crossings.empty()) return result;
    const auto at = [&](size_t i) -> const Vector2DPtr& { return std::ranges::begin(ring)[i]; };
    result.reserve(n + 2 * crossings.size());
    if (crossings.size() == 1) {
        // X, p[k], ..., p[n - 1], p[0], ..., p[k - 1], X again.
        const size_t k = crossings.front().edge;
        const auto begin = std::ranges::begin(ring);
        result.push_back(MakePoint(crossings.front().x, crossings.front().y));
        result.insert(result.end(), begin + static_cast<std::ptrdiff_t>(k),
                      begin + static_cast<std::ptrdiff_t>(n));
        result.insert(result.end(), begin, begin + static_cast<std::ptrdiff_t>(k));
        result.push_back(MakePoint(crossings.front().x, crossings.front().y));
        return result;
    }
    bool collecting = false;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass meets the same crossings again and makes new
        // points for them.
        auto next = crossings.begin();
        for (size_t i = 0; i < n; ++i) {
            if (collecting) result.push_back(at(i == 0 ? n - 1 : i - 1));
            if (next != crossings.end() && next->edge == i) {
                result.push_back(MakePoint(next->x, next->y));
                collecting = pass == 0;
                ++next;
            }
        }
    }
    return result;
}

template <std::ranges::random_access_range Ring>
PointList Vector2DList::GetListStartingIntersectLine(const Ring& pointsList, const Pair2D& line,
                                                     double bound) {
    const size_t n = static_cast<size_t>(std::ranges::size(pointsList));
    if (!line.HasEnds() || n == 0) return {};
    const auto at = [&](size_t i) -> const Vector2D& { return *std::ranges::begin(pointsList)[i]; };
    // Edge i's crossing is computed on the edge taken from p[i] to p[i - 1].
    std::vector<Crossing> crossings;
    const auto find = [&](const auto& apart) {
        double x, y;
        for (size_t i = 0; i < n; ++i) {
            const Vector2D& from = at(i == 0 ? n - 1 : i - 1);
            const Vector2D& to = at(i);
            if (!apart(to) && Math2D::SegmentCrossing(to, from, *line.A, *line.B, x, y))
                crossings.push_back({i, x, y});
        }
    };
    if (bound >= 0.0) {
        const Math2D::SideFilter filter(*line.A, *line.B, bound);
        int prevSide = filter.SideOf(at(n - 1));
        find([&](const Vector2D& p) {
            const int side = filter.SideOf(p);
            const bool apart = side == prevSide && side != 0;
            prevSide = side;
            return apart;
        });
    } else {
        const Math2D::SideFilter filter(*line.A, *line.B);
        Math2D::SideFilter::Side prevSide = filter.Of(at(n - 1));
        find([&](const Vector2D& p) {
            const Math2D::SideFilter::Side side = filter.Of(p);
            const bool apart = filter.Apart(prevSide, side);
            prevSide = side;
            return apart;
        });
    }
    return WalkFromFirstCrossing(pointsList, crossings);
}

}  // namespace geometry
