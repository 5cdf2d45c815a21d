/*
 * Rotates, cuts, sorts and maps point lists without touching the inputs. The two intersection
 * walks share one helper and differ only in the function that finds the crossing on a given edge.
 * The result holds the input's own point objects where points are merely reordered, so moving a
 * point later shows in both lists.
 */
#include "geometry/Vector2DList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/core/Transform.h"
#include "geometry/Math2D.h"

namespace geometry {

PointList Vector2DList::GetListStartingPoint(const PointList& pointsList, const Vector2DPtr& point) {
    PointList result;
    // Compares shared pointers, not coordinates, so a different point at the same place is not a
    // match. For [a, b, c] and b the two inserts give [b, c] and then [a].
    auto it = std::find(pointsList.begin(), pointsList.end(), point);
    if (it == pointsList.end()) return result;
    result.reserve(pointsList.size());
    result.insert(result.end(), it, pointsList.end());
    result.insert(result.end(), pointsList.begin(), it);
    return result;
}

namespace {

// Two passes over the edges (p[i-1], p[i]) of the closed ring: the first
// starts collecting at the first crossing, the second stops at the next one.
// `crossing(i)` gives the crossing of edge i, or null.
template <class Crossing>
PointList WalkFromFirstCrossing(const PointList& ring, const Crossing& crossing) {
    PointList result;
    const size_t n = ring.size();
    if (n == 0) return result;
    bool collecting = false;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // Edge i starts at ring[i-1], and that start goes in before the edge's own crossing,
            // which keeps ring order. Adding n before the subtraction keeps the unsigned index
            // from wrapping at i = 0.
            if (collecting) result.push_back(ring[(i + n - 1) % n]);
            if (Vector2DPtr x = crossing(i)) {
                result.push_back(std::move(x));
                // In a ring of 4 crossed on edge 2 alone, pass 0 gives X, p2 and pass 1 gives p3,
                // p0, p1, X.
                collecting = pass == 0;
            }
        }
    }
    return result;
}

}  // namespace

PointList Vector2DList::GetListStartingIntersectLine(const PointList& pointsList, const Pair2D& line) {
    // The lambda below dereferences both ends of the line, so a line lacking one must leave here.
    if (!line.HasEnds()) return {};
    const size_t n = pointsList.size();
    return WalkFromFirstCrossing(pointsList, [&](size_t i) -> Vector2DPtr {
        double x, y;
        if (!Math2D::SegmentCrossing(*pointsList[i], *pointsList[(i + n - 1) % n], *line.A, *line.B, x, y))
            return nullptr;
        return std::make_shared<Vector2D>(x, y);
    });
}

PointList Vector2DList::GetListStartingIntersectSlice(const PointList& pointsList, const PointList& slice) {
    // The walk looks pairs up by point position, so pairs[i] has to be the edge that ends at point
    // i.
    const std::vector<Pair2D> pairs = Pair2D::GetList(pointsList, true);
    return WalkFromFirstCrossing(pointsList, [&](size_t i) -> Vector2DPtr {
        PointList crossings = Math2D::GetListLineIntersectSlice(pairs[i], slice);
        return crossings.empty() ? nullptr : crossings.front();
    });
}

PointList Vector2DList::GetListSortedToPoint(const PointList& pointsList, const Vector2D& point) {
    std::vector<double> distance(pointsList.size());
    for (size_t i = 0; i < pointsList.size(); ++i) {
        // Distances are computed once per point and indices are sorted instead of points. A NaN
        // would break the strict ordering that stable_sort requires, so such points count as
        // infinitely far and end up last. Distances 5, 2, 5 give the order 1, 0, 2.
        const double d = Vector2D::Distance(*pointsList[i], point);
        // A total order even for corrupt coordinates.
        distance[i] = std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
    }
    std::vector<size_t> order(pointsList.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t l, size_t r) { return distance[l] < distance[r]; });
    PointList result;
    result.reserve(pointsList.size());
    for (size_t i : order) result.push_back(pointsList[i]);
    return result;
}

PointList Vector2DList::PointsToWorldSpace(const engine::Transform& transform, const PointList& pointsList) {
    PointList result;
    result.reserve(pointsList.size());
    for (const Vector2DPtr& p : pointsList) {
        const engine::Vector3 world = transform.TransformPoint(p->ToVector3(0.0f));
        result.push_back(std::make_shared<Vector2D>(world.x, world.y));
    }
    return result;
}

}  // namespace geometry
