/*
 * Reorders point lists into new lists: rotated to a chosen point, cut open where a path crosses
 * the outline, or sorted by distance. The results share the input's point objects, so moving a
 * point later shows in both lists. The path walk only gathers crossings here and leaves building
 * the result to WalkFromFirstCrossing.
 */
#include "geometry/shapes/Vector2DList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "geometry/shapes/Math2D.h"

namespace geometry {

PointList Vector2DList::GetListStartingPoint(const PointList& pointsList, const Vector2DPtr& point) {
    PointList result;
    auto it = std::find(pointsList.begin(), pointsList.end(), point);
    if (it == pointsList.end()) return result;
    result.reserve(pointsList.size());
    // From C, the list A, B, C, D becomes C, D, A, B; the second range stops before C, so nothing
    // repeats.
    result.insert(result.end(), it, pointsList.end());
    result.insert(result.end(), pointsList.begin(), it);
    return result;
}

PointList Vector2DList::GetListStartingIntersectSlice(const PointList& pointsList, const PointList& slice) {
    // An edge's crossing is the one with the earliest segment of the path,
    // computed on that segment.
    const size_t n = pointsList.size();
    std::vector<Crossing> crossings;
    double x, y;
    for (size_t i = 0; i < n; ++i) {
        // Edge 0 closes the ring from the last point to the first. Adding n before subtracting 1
        // keeps the unsigned index from wrapping.
        const Vector2D& from = *pointsList[(i + n - 1) % n];
        const Vector2D& to = *pointsList[i];
        for (size_t j = 1; j < slice.size(); ++j) {
            if (Math2D::SegmentCrossing(*slice[j - 1], *slice[j], from, to, x, y)) {
                crossings.push_back({i, x, y});
                // One crossing per edge, in rising edge order, is what WalkFromFirstCrossing
                // relies on, as it steps through them with a single iterator.
                break;
            }
        }
    }
    return WalkFromFirstCrossing(pointsList, crossings);
}

PointList Vector2DList::GetListSortedToPoint(const PointList& pointsList, const Vector2D& point) {
    std::vector<double> distance(pointsList.size());
    for (size_t i = 0; i < pointsList.size(); ++i) {
        const double d = Vector2D::Distance(*pointsList[i], point);
        // A total order even for corrupt coordinates.
        distance[i] = std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
    }
    std::vector<size_t> order(pointsList.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t l, size_t r) { return distance[l] < distance[r]; });
    PointList result;
    result.reserve(pointsList.size());
    for (size_t i : order) result.push_back(pointsList[i]);
    return result;
}

}  // namespace geometry
