/*
 * Triangulates polygons with holes, from well-behaved random ones to degenerate and self-crossing
 * ones, and checks the triangles against the rings they came from. A Shape holds the outline ring
 * first and the hole rings after it; MakePolygon turns it into a Polygon, TriangulatePolygon
 * stores triangles in that polygon, and ExpectValidTriangulation compares them with the untouched
 * rings and an expected area. Random inputs come from generators seeded with the loop counter, and
 * SCOPED_TRACE puts that seed into a failure message. The last two tests cover point identifiers
 * and the order of calls a TriangulationContext accepts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>

#include "TriangulationCheck.h"
#include "geometry/triangulation/TriangulationError.h"

namespace {

using namespace triangulation_check;
using geometry::cdt::TriangulationError;

// Steps once round the centre at equal angles and varies only the radius. With noise below 1 the
// radius stays positive and the angles keep their order, so the ring cannot cross itself. One
// jitter value is drawn per point, which advances the caller's generator.
RingPoints NoisyCircle(double cx, double cy, double radius, int count, double noise, bool clockwise,
                       std::mt19937& rng) {
    std::uniform_real_distribution<double> jitter(-noise, noise);
    RingPoints ring;
    for (int i = 0; i < count; ++i) {
        // The sign sets the direction: with count 4 the second point lies at +90 degrees, or at
        // -90 degrees when clockwise.
        const double angle = (clockwise ? -2.0 : 2.0) * std::numbers::pi * i / count;
        const double r = radius * (1.0 + jitter(rng));
        ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return ring;
}

// A noisy circle with a grid of small noisy-circle holes inside it.
Shape NoisyPolygon(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> outlineCount(3, 400), holeCount(3, 24), grid(0, 4);
    std::bernoulli_distribution flip(0.5), keep(0.6);
    Shape rings{NoisyCircle(0, 0, 1.0, outlineCount(rng), 0.08, flip(rng), rng)};
    const int cells = grid(rng);
    // The grid covers -0.55 to 0.55 in both directions, so 4 cells are 0.275 wide and the first
    // centre is at -0.4125. The max keeps the divisor above zero for an empty grid, where the
    // loops place no hole.
    const double cell = 1.1 / std::max(cells, 1);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            if (!keep(rng)) continue;
            const double cx = -0.55 + (i + 0.5) * cell, cy = -0.55 + (j + 0.5) * cell;
            // With 20% noise a hole reaches at most 0.35 * 1.2 = 0.42 cells from its centre. That
            // is less than half a cell, so holes of neighbouring cells cannot touch.
            rings.push_back(NoisyCircle(cx, cy, 0.35 * cell, holeCount(rng), 0.2, flip(rng), rng));
        }
    }
    return rings;
}

TEST(ConstrainedDelaunay, RandomNoisyPolygonsWithHoles) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Shape rings = NoisyPolygon(seed);
        Polygon polygon = MakePolygon(rings);
        TriangulatePolygon(polygon);
        std::size_t points = 0;
        // For 100 points in an outline and 2 holes the count below is 100 + 2 * 2 - 2 = 102. The
        // formula relies on rings that do not touch or cross, so tests with degenerate rings leave
        // it out.
        for (const RingPoints& ring : rings) points += ring.size();
        // Every point kept, none added: n + 2h - 2 triangles.
        EXPECT_EQ(polygon.Triangles().size(), points + 2 * (rings.size() - 1) - 2);
        ExpectValidTriangulation(rings, polygon, MaterialArea(rings), 300, seed);
    }
}

// Star-shaped outlines on a small integer grid around a square hole with
// extra points on its sides: many collinear and cocircular points.
TEST(ConstrainedDelaunay, GridPolygonsWithCollinearAndCocircularPoints) {
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> coordinate(-16, 16);
        // Sorting by angle makes the outline run counter-clockwise round the origin. Points on one
        // ray, such as (6, 6) and (12, 12), are ordered by radius. The set drops repeated points,
        // so the loop runs until 60 different ones are found.
        std::set<std::tuple<double, double, int, int>> byAngle;
        while (byAngle.size() < 60) {
            const int x = coordinate(rng), y = coordinate(rng);
            // Keeps every outline vertex outside the hole, whose corners are at 3 in both
            // coordinates.
            if (std::max(std::abs(x), std::abs(y)) < 6) continue;
            byAngle.insert({std::atan2(y, x), std::hypot(x, y), x, y});
        }
        RingPoints outline;
        for (const auto& [angle, radius, x, y] : byAngle) outline.push_back({double(x), double(y)});
        // Clockwise, against the counter-clockwise outline. Five of the nine points lie on the
        // sides between corners, and the four corners share a circle.
        const RingPoints hole{{-3, -3}, {-3, -1}, {-3, 0}, {-3, 3}, {0, 3}, {3, 3}, {3, 2}, {3, -3}, {1, -3}};
        const Shape rings{outline, hole};
        Polygon polygon = MakePolygon(rings);
        TriangulatePolygon(polygon);
        ExpectValidTriangulation(rings, polygon, MaterialArea(rings), 300, seed);
    }
}

// Random rings on a small integer grid (crossings, collinear overlaps,
// repeated points) or of random doubles (crossings at inexact points): an
// outline and one hole, both crossing themselves and each other.
TEST(ConstrainedDelaunay, RandomSelfCrossingRings) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // Even seeds use the integer grid and odd seeds use doubles.
        const bool grid = seed % 2 == 0;
        std::uniform_int_distribution<int> cell(-8, 8), count(4, 30);
        std::uniform_real_distribution<double> coordinate(-8, 8);
        auto ring = [&](int n, double scale) {
            RingPoints points;
            for (int i = 0; i < n; ++i) {
                if (grid) {
                    // Rounding puts scaled points back on the grid: 0.6 * 8 = 4.8 becomes 5, so
                    // the smaller ring still shares grid points and lines with the outline.
                    points.push_back({std::round(scale * cell(rng)), std::round(scale * cell(rng))});
                } else {
                    points.push_back({scale * coordinate(rng), scale * coordinate(rng)});
                }
            }
            return points;
        };
        // The outline gets 4 to 30 points and the hole 4 to 13, since 4 / 3 + 3 = 4 and 30 / 3 + 3
        // = 13. Braces evaluate from left to right, so the outline is drawn from the generator
        // first.
        const Shape rings{ring(count(rng), 1.0), ring(count(rng) / 3 + 3, 0.6)};
        // Repeated grid points collapse here, which tells an outline that may be refused from one
        // that must be triangulated.
        std::set<std::array<double, 2>> distinct(rings[0].begin(), rings[0].end());
        Polygon polygon = MakePolygon(rings);
        try {
            TriangulatePolygon(polygon);
        } catch (const TriangulationError& error) {
            // Only an outline without 3 distinct points that are not all on a line.
            EXPECT_LT(distinct.size(), 3u) << error.what();
            continue;
        }
        // These rings overlap themselves and each other, so the expected area follows the winding
        // rule, unlike in the two tests above.
        ExpectValidTriangulation(rings, polygon, WindingArea(rings), 300, seed);
    }
}

struct DegenerateCase {
    const char* name;
    Shape rings;
    double area;  // negative: the library must throw; NaN: the winding-rule area
};

// A star polygon {n/k} of radius 1: edges from every point to the k-th
// next, optionally at float coordinates.
RingPoints StarPolygon(int n, int k, bool floats = false) {
    // Multiplying the index by k modulo n gives the visiting order: {5/2} takes points 0, 2, 4, 1,
    // 3. When n and k share no factor, each point is visited once. The 0.1 turns the whole star
    // off the x axis.
    RingPoints ring;
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * (i * k % n) / n + 0.1;
        const double x = std::cos(angle), y = std::sin(angle);
        ring.push_back({floats ? float(x) : x, floats ? float(y) : y});
    }
    return ring;
}

TEST(ConstrainedDelaunay, DegenerateInputs) {
    // Large enough to keep 1 + tiny apart from 1 in double, but lost when the value is rounded to
    // float.
    const double tiny = 1e-13;
    const double winding = std::numeric_limits<double>::quiet_NaN();
    // Areas count covered material once, whatever its direction. The self-crossing outline has two
    // lobes of area 1 that run opposite ways and still gives 2, not 0. Two crossing 3 by 3 holes
    // overlap in a 2 by 2 square, which is added back: 36 - 9 - 9 + 4 = 22.
    const DegenerateCase cases[] = {
        {"collinear points on an edge", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 4}, {0, 4}}}, 16},
        {"all points collinear", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, 0},
        {"repeated points", {{{0, 0}, {0, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}, {0, 0}}}, 16},
        {"outline point repeated later", {{{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}}}, 8},
        {"hole touching the outline at a vertex",
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {1, 2}, {2, 1}}},
         14.5},
        {"hole touching an outline edge", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{2, 0}, {3, 1}, {1, 1}}}, 15},
        {"hole sharing an outline edge", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 0}, {2, 1}}}, 14},
        {"two holes sharing a vertex",
         {{{0, 0}, {6, 0}, {6, 6}, {0, 6}}, {{1, 1}, {3, 3}, {1, 3}}, {{3, 3}, {5, 3}, {5, 5}}},
         32},
        {"two holes sharing an edge",
         {{{0, 0}, {6, 0}, {6, 6}, {0, 6}},
          {{1, 1}, {3, 1}, {3, 3}, {1, 3}},
          {{3, 1}, {5, 1}, {5, 3}, {3, 3}}},
         28},
        {"hole equal to the outline",
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
         0},
        {"hole outside the outline", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{10, 10}, {12, 10}, {11, 12}}}, 16},
        {"single-point and two-point holes",
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}}, {{2, 2}, {3, 3}}},
         16},
        {"nearly collinear sliver", {{{0, 0}, {1, tiny}, {2, 0}, {2, 1}, {0, 1}}}, 2 - tiny},
        {"thin sliver triangle", {{{0, 0}, {1e6, 1}, {0, 1e-9}}}, 0.5 * 1e6 * 1e-9},
        {"near-duplicate points", {{{0, 0}, {1, 0}, {1 + tiny, tiny}, {1, 1}, {0, 1}}}, 1 + 0.5 * tiny},
        {"fewer than 3 points", {{{0, 0}, {1, 1}}}, -1},
        {"fewer than 3 distinct points", {{{0, 0}, {1, 1}, {0, 0}, {1, 1}}}, -1},
        {"self-crossing outline", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2},
        {"hole crossing the outline",
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{3, 1}, {5, 1}, {5, 3}, {3, 3}}},
         14},
        {"crossing at an inexact point", {{{0, 0}, {3, 1}, {3, 0}, {0, 1.0 / 3.0}}}, winding},
        {"pentagram: the centre winds twice", {StarPolygon(5, 2)}, winding},
        {"star {61/30}: many crossings close together", {StarPolygon(61, 30)}, winding},
        {"star {61/30} at float coordinates", {StarPolygon(61, 30, true)}, winding},
        {"star {7/3} with a hole across its tips",
         {StarPolygon(7, 3), {{-2, -0.1}, {2, -0.1}, {2, 0.1}, {-2, 0.1}}},
         winding},
        {"hole overlapping an outline edge and crossing another",
         {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{-1, 0}, {2, 0}, {2, 1}, {-1, 1}}},
         14},
        {"outline running back along itself", {{{0, 0}, {4, 0}, {4, 2}, {1, 2}, {3, 2}, {3, 4}, {0, 4}}}, 14},
        {"two holes crossing each other",
         {{{0, 0}, {6, 0}, {6, 6}, {0, 6}},
          {{1, 1}, {4, 1}, {4, 4}, {1, 4}},
          {{2, 2}, {5, 2}, {5, 5}, {2, 5}}},
         36 - 9 - 9 + 4},
        {"figure-eight hole", {{{0, 0}, {6, 0}, {6, 6}, {0, 6}}, {{1, 1}, {5, 5}, {5, 1}, {1, 5}}}, 36 - 8},
        // The reversed lobe of the figure-eight lies inside the triangle
        // hole: summed, the two hole windings cancel there.
        {"figure-eight hole overlapping another hole",
         {{{-30, -30}, {50, 50}, {-30, 50}},
          {{3, -9}, {3, 34}, {4, 30}},
          {{4, 10}, {-3, -4}, {5, 0}, {-3, 8}}},
         winding},
        {"not-a-number coordinate", {{{0, 0}, {4, 0}, {std::numeric_limits<double>::quiet_NaN(), 4}}}, -1},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon polygon = MakePolygon(c.rings);
        // NaN compares false with 0, so the winding cases pass this test and are picked out by
        // isnan below. A refused polygon must also be left without triangles.
        if (c.area < 0) {
            EXPECT_THROW(TriangulatePolygon(polygon), TriangulationError);
            EXPECT_TRUE(polygon.Triangles().empty());
            continue;
        }
        // An unexpected exception ends the whole test, so the rows after it do not run; the trace
        // names the row.
        ASSERT_NO_THROW(TriangulatePolygon(polygon));
        ExpectValidTriangulation(c.rings, polygon, std::isnan(c.area) ? WindingArea(c.rings) : c.area);
    }
}

// Each point has its own identifier, and the corners of the triangles must carry those of the
// outline points, so a caller can map triangles back to its input. Four points without holes give
// 4 - 2 = 2 triangles.
TEST(ConstrainedDelaunay, PointsKeepTheirIdentifiers) {
    std::vector<Point> outline{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    std::set<std::uint32_t> ids;
    for (const Point& p : outline) ids.insert(p.Id());
    EXPECT_EQ(ids.size(), 4u);
    Polygon polygon(outline);
    TriangulatePolygon(polygon);
    ASSERT_EQ(polygon.Triangles().size(), 2u);
    for (const Triangle& t : polygon.Triangles()) {
        for (const Point& p : t.Points()) {
            EXPECT_TRUE(ids.count(p.Id()));
            EXPECT_EQ(p.Xf(), static_cast<float>(p.X()));
        }
    }
}

// Triangulate throws on a fresh context and again after a failed Prepare, so a refused polygon
// leaves nothing to run on. Prepare fails here because the hole has a hole of its own.
TEST(ConstrainedDelaunay, ContextNeedsAPreparedPolygon) {
    TriangulationContext context;
    EXPECT_THROW(context.Triangulate(), TriangulationError);
    Polygon hole({{1, 1}, {2, 1}, {2, 2}});
    hole.AddHole(Polygon({{1.2, 1.1}, {1.8, 1.1}, {1.8, 1.7}}));
    Polygon polygon({{0, 0}, {4, 0}, {4, 4}});
    polygon.AddHole(hole);
    EXPECT_THROW(context.Prepare(polygon), TriangulationError);
    EXPECT_THROW(context.Triangulate(), TriangulationError);
}

}  // namespace
