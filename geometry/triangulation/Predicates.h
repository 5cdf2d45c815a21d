#pragma once

#include <cmath>

namespace geometry::cdt {

// Exact geometric predicates on double coordinates. Each first evaluates the
// determinant in floating point and falls back to exact expansion arithmetic
// only when the rounding error bound cannot certify the sign.

namespace detail {
int Orient2DExact(double ax, double ay, double bx, double by, double cx, double cy);
int InCircleExact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

// Relative error bounds (unit roundoff multiples) of the floating-point
// determinants below, rounded up generously.
inline constexpr double kEpsilon = 1.1102230246251565e-16;  // 2^-53
inline constexpr double kOrientBound = 8.0 * kEpsilon;
inline constexpr double kInCircleBound = 16.0 * kEpsilon;
}  // namespace detail

// +1 when a, b, c turn counter-clockwise, -1 clockwise, 0 when collinear.
inline int Orient2D(double ax, double ay, double bx, double by, double cx, double cy) {
    const double left = (ax - cx) * (by - cy);
    const double right = (ay - cy) * (bx - cx);
    const double det = left - right;
    const double bound = detail::kOrientBound * (std::fabs(left) + std::fabs(right));
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return detail::Orient2DExact(ax, ay, bx, by, cx, cy);
}

// +1 when d lies strictly inside the circle through the counter-clockwise
// triangle a, b, c; -1 when strictly outside; 0 when on the circle.
inline int InCircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double adx = ax - dx, ady = ay - dy;
    const double bdx = bx - dx, bdy = by - dy;
    const double cdx = cx - dx, cdy = cy - dy;
    const double bc1 = bdx * cdy, bc2 = cdx * bdy;
    const double ca1 = cdx * ady, ca2 = adx * cdy;
    const double ab1 = adx * bdy, ab2 = bdx * ady;
    const double liftA = adx * adx + ady * ady;
    const double liftB = bdx * bdx + bdy * bdy;
    const double liftC = cdx * cdx + cdy * cdy;
    const double det = liftA * (bc1 - bc2) + liftB * (ca1 - ca2) + liftC * (ab1 - ab2);
    const double permanent = liftA * (std::fabs(bc1) + std::fabs(bc2)) +
                             liftB * (std::fabs(ca1) + std::fabs(ca2)) +
                             liftC * (std::fabs(ab1) + std::fabs(ab2));
    const double bound = detail::kInCircleBound * permanent;
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return detail::InCircleExact(ax, ay, bx, by, cx, cy, dx, dy);
}

}  // namespace geometry::cdt
