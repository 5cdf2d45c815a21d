// The edge grid answers as the walks over every edge do, on rings made to
// meet its edge cases: spiky outlines, lattice rings with collinear and
// repeated points, queries on vertices and edges, huge and non-finite
// coordinates.

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/SliceInputChecks.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;

namespace {

// Every point is a new object, so a kind may change one of them, as the non-finite ring does,
// without touching another ring.
PointList Points(const test_support::Ring& ring) {
    PointList points;
    for (const auto& [x, y] : ring) points.push_back(std::make_shared<Vector2D>(x, y));
    return points;
}

// Rings of 64 to 300 points of one kind.
struct RingKind {
    const char* name;
    std::function<PointList(std::mt19937&)> make;
};

// Draws n points from the (side + 1) squared places of a lattice, in no order, so the ring crosses
// itself freely. With 80 points on 7 * 7 = 49 places some must coincide, and many edges lie on
// shared lines. The largest possible coordinate is side * scale, up to 8e7 for the huge kind.
test_support::Ring Lattice(std::mt19937& rng, int n, int side, double scale) {
    std::uniform_int_distribution<int> coordinate(0, side);
    test_support::Ring ring;
    for (int i = 0; i < n; ++i) ring.emplace_back(coordinate(rng) * scale, coordinate(rng) * scale);
    return ring;
}

const RingKind kKinds[] = {
    {"spiky", [](std::mt19937& rng) { return Points(test_support::NoisyCircle(200, 10.0, 0.3, 0, 0, rng)); }},
    {"lattice", [](std::mt19937& rng) { return Points(Lattice(rng, 80, 6, 1.0)); }},
    {"wide", [](std::mt19937& rng) { return Points(Lattice(rng, 70, 8, 250.0)); }},
    {"huge", [](std::mt19937& rng) { return Points(Lattice(rng, 70, 8, 1e7)); }},
    {"repeated",
     [](std::mt19937& rng) {
         PointList points = Points(test_support::NoisyCircle(40, 3.0, 0.1, 1, 1, rng));
         PointList doubled;
         // Each point is followed by a copy of itself, which puts an edge of zero length between
         // any two real ones and makes 80 points of 40.
         for (const Vector2DPtr& p : points) {
             doubled.push_back(p);
             doubled.push_back(p->Copy());
         }
         return doubled;
     }},
    {"not finite",
     [](std::mt19937& rng) {
         PointList points = Points(Lattice(rng, 64, 5, 1.0));
         // One NaN spoils both edges that meet at this point, while the y stays an ordinary
         // number.
         points[7]->x = NAN;
         return points;
     }},
};

// Query points: every vertex, every edge's middle and lattice points.
std::vector<Vector2D> Queries(const PointList& ring, std::mt19937& rng) {
    std::vector<Vector2D> queries;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2D& a = *ring[i];
        const Vector2D& b = *ring[(i + 1) % ring.size()];
        queries.push_back(a);
        queries.emplace_back((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    // The step is an eighth of the largest coordinate, so the queries reach 10 / 8 = 1.25 times as
    // far out as the ring, and some fall outside it. On a lattice of side 8 that reaches its far
    // side, the step equals the lattice spacing and queries land on lattice points. A point with a
    // non-finite x is passed over, or the step could become useless.
    double step = 0.0;
    for (const Vector2DPtr& p : ring)
        if (std::isfinite(p->x)) step = std::max({step, std::fabs(p->x) / 8, std::fabs(p->y) / 8});
    std::uniform_int_distribution<int> coordinate(-10, 10);
    for (int i = 0; i < 60; ++i) queries.emplace_back(coordinate(rng) * step, coordinate(rng) * step);
    return queries;
}

// The plain answer that the grid is held to: edge k runs from point k - 1 to point k, and edge 0
// closes the ring. The flag sets which segment goes first into SegmentsCross, because the grid has
// to give the answer of that very call and not of its mirror image.
bool WalkCrosses(const Vector2D& a, const Vector2D& b, const PointList& ring, bool segmentFirst) {
    for (size_t k = 0; k < ring.size(); ++k) {
        const Vector2D& p = *ring[(k + ring.size() - 1) % ring.size()];
        const Vector2D& q = *ring[k];
        if (segmentFirst ? Math2D::SegmentsCross(a, b, p, q) : Math2D::SegmentsCross(p, q, a, b)) return true;
    }
    return false;
}

// The side of the line a-b on which c lies: 1 to the left, -1 to the right, 0 on it. A NaN also
// gives 0, as both comparisons are then false.
int Side(const Vector2D& a, const Vector2D& b, const Vector2D& c) {
    const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
}

// Tries every pair of edges once, which is quadratic but simple enough to serve as the reference.
bool WalkCrossesItself(const PointList& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const Vector2D &a = *ring[(i + n - 1) % n], &b = *ring[i];
            const Vector2D &c = *ring[(j + n - 1) % n], &d = *ring[j];
            // Pairs whose bounding boxes are apart cannot cross; boxes that merely touch still go
            // on to the side test.
            if (std::max(c.x, d.x) < std::min(a.x, b.x) || std::min(c.x, d.x) > std::max(a.x, b.x) ||
                std::max(c.y, d.y) < std::min(a.y, b.y) || std::min(c.y, d.y) > std::max(a.y, b.y))
                continue;
            // Only a proper crossing counts: each segment must have its ends strictly on opposite
            // sides of the other. A touch or a shared end point gives a 0, so neighbouring edges
            // are not reported.
            if (Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0) return true;
        }
    return false;
}

}  // namespace

TEST(EdgeGridTest, AnswersAsTheWalksOverEveryEdge) {
    for (const RingKind& kind : kKinds) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << kind.name << " ring, seed " << seed);
            std::mt19937 rng(seed);
            const PointList ring = kind.make(rng);
            const EdgeGrid grid(ring);
            // A grid built with the flag off must still answer Contains correctly, so both grids
            // get the same queries.
            const EdgeGrid crossingsOnly(ring, false);
            // Drawn from the same generator as the ring, so the kind and seed in the trace are
            // enough to repeat a failing case.
            const std::vector<Vector2D> queries = Queries(ring, rng);
            for (const Vector2D& q : queries) {
                ASSERT_EQ(grid.Contains(q), Math2D::PointInPoly(q, ring)) << q.x << ", " << q.y;
                ASSERT_EQ(crossingsOnly.Contains(q), Math2D::PointInPoly(q, ring)) << q.x << ", " << q.y;
            }
            std::uniform_int_distribution<size_t> pick(0, queries.size() - 1);
            for (int i = 0; i < 300; ++i) {
                // The ends are picked from the queries, so many segments start or end on a vertex
                // or an edge's middle, and the same query picked twice gives a segment of no
                // length.
                const Vector2D& a = queries[pick(rng)];
                const Vector2D& b = queries[pick(rng)];
                for (bool segmentFirst : {true, false})
                    ASSERT_EQ(grid.Crosses(a, b, segmentFirst), WalkCrosses(a, b, ring, segmentFirst))
                        << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
            }
            EXPECT_EQ(SliceInputChecks::RingCrossesItself(ring), WalkCrossesItself(ring));
        }
    }
}

// Polygons large enough that the crossing and containment tests between
// them go through a grid.
TEST(EdgeGridTest, PolygonTestsOnLargeRingsAnswerAsEdgePairs) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        // The offset decides how the two polygons lie. Near (0, 0) a circle of radius 2.5 is well
        // inside one of 10; at (6, 6) its centre is about 8.5 out and it reaches about 11, across
        // the outer outline.
        std::uniform_real_distribution<double> offset(-6.0, 6.0);
        const auto outer = std::make_shared<Polygon2D>(
            std::make_shared<PointList>(Points(test_support::NoisyCircle(300, 10.0, 0.2, 0, 0, rng))));
        const auto inner = std::make_shared<Polygon2D>(std::make_shared<PointList>(
            Points(test_support::NoisyCircle(40, 2.5, 0.1, offset(rng), offset(rng), rng))));
        const PointList& innerRing = *inner->points;
        // Kept apart because the order of the arguments matters: the polygon named first in
        // PolyIntersectPoly supplies the first segment of each SegmentsCross call.
        bool outerFirst = false, innerFirst = false;
        for (size_t k = 0; k < innerRing.size(); ++k) {
            const Vector2D& a = *innerRing[(k + innerRing.size() - 1) % innerRing.size()];
            outerFirst = outerFirst || WalkCrosses(a, *innerRing[k], *outer->points, false);
            innerFirst = innerFirst || WalkCrosses(a, *innerRing[k], *outer->points, true);
        }
        EXPECT_EQ(Math2D::PolyIntersectPoly(*outer, *inner), outerFirst);
        EXPECT_EQ(Math2D::PolyIntersectPoly(*inner, *outer), innerFirst);
        // Having every vertex inside does not suffice: an edge between two inside vertices can
        // still leave through a dent of the outer outline, so a crossing rules containment out
        // first.
        bool inside = !outerFirst;
        for (const Vector2DPtr& p : innerRing) inside = inside && Math2D::PointInPoly(*p, *outer->points);
        EXPECT_EQ(Math2D::PolyInPoly(*outer, *inner), inside);
    }
}
