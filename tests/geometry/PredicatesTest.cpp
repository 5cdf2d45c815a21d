#include "geometry/triangulation/Predicates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

__extension__ typedef __int128 Int128;

using geometry::cdt::InCircle;
using geometry::cdt::Orient2D;

// Exact orientation of points whose coordinates are multiples of 2^-56
// below 32, in 128-bit integers.
int ExactOrient(double ax, double ay, double bx, double by, double cx, double cy) {
    auto n = [](double v) { return static_cast<Int128>(std::ldexp(v, 56)); };
    const Int128 det = (n(ax) - n(cx)) * (n(by) - n(cy)) - (n(ay) - n(cy)) * (n(bx) - n(cx));
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

// Points a few units of roundoff away from the line through (12, 12) and
// (24, 24): the plain floating-point determinant gets many of these wrong.
TEST(Predicates, OrientationIsExactNearALine) {
    const double ulp = std::ldexp(1.0, -53);
    int mismatchesOfNaiveFormula = 0;
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            const double px = 0.5 + i * ulp, py = 0.5 + j * ulp;
            const int exact = ExactOrient(px, py, 12, 12, 24, 24);
            EXPECT_EQ(Orient2D(px, py, 12, 12, 24, 24), exact) << i << ", " << j;
            EXPECT_EQ(Orient2D(12, 12, 24, 24, px, py), exact);
            EXPECT_EQ(Orient2D(24, 24, px, py, 12, 12), exact);
            const double naive = (px - 24) * (12 - 24) - (py - 24) * (12 - 24);
            if ((naive > 0) - (naive < 0) != exact) ++mismatchesOfNaiveFormula;
        }
    }
    EXPECT_GT(mismatchesOfNaiveFormula, 0) << "the table no longer exercises the exact path";
}

struct CircleCase {
    double dx, dy;
    int expected;
};

// a, b, c and (0, -5) lie on the circle of radius 5 about the origin.
TEST(Predicates, InCircleIsExactNearTheCircle) {
    const double step = std::ldexp(1.0, -50);
    const CircleCase cases[] = {
        {0, -5, 0},        {0, -5 + step, 1},  {0, -5 - step, -1}, {-5, 0, 0},
        {-5 + step, 0, 1}, {-5 - step, 0, -1}, {4, -3, 0},         {4, -3 + step, 1},
        {0, 0, 1},         {100, 100, -1},     {3, 4, 0},
    };
    for (const CircleCase& c : cases) {
        EXPECT_EQ(InCircle(3, 4, -4, 3, 5, 0, c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
    }
    // Translated far from the origin the differences are no longer exact.
    const double far = 1e6 + 0.125;
    EXPECT_EQ(InCircle(far + 5, far, far, far + 5, far - 5, far, far, far - 5), 0);
    EXPECT_EQ(InCircle(far + 5, far, far, far + 5, far - 5, far, far, far - 5 + 1e-9), 1);
    EXPECT_EQ(InCircle(far + 5, far, far, far + 5, far - 5, far, far, far - 5 - 1e-9), -1);
}

TEST(Predicates, OrientationSignsAndCollinearity) {
    EXPECT_EQ(Orient2D(0, 0, 1, 0, 0, 1), 1);
    EXPECT_EQ(Orient2D(0, 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(Orient2D(0.1, 0.1, 0.3, 0.3, 0.7, 0.7), ExactOrient(0.1, 0.1, 0.3, 0.3, 0.7, 0.7));
    EXPECT_EQ(Orient2D(1, 1, 1, 1, 2, 3), 0);
}

}  // namespace
