/*
 * Stores three points by value, identifiers included, so a triangle does not depend on the arrays
 * it came from.
 */
#pragma once

#include <array>

#include "geometry/triangulation/Point.h"

namespace geometry::cdt {

// One output triangle: three points, counter-clockwise.
class Triangle {
public:
    Triangle(const Point& a, const Point& b, const Point& c) : points_{a, b, c} {}

    // Takes 0, 1 or 2; the index is not range-checked.
    const Point& PointAt(int index) const { return points_[static_cast<std::size_t>(index)]; }
    const std::array<Point, 3>& Points() const { return points_; }

private:
    std::array<Point, 3> points_;
};

}  // namespace geometry::cdt
