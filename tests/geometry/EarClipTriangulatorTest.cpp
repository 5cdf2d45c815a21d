// Ear clipping: winding of either input order, concave outlines, outlines
// without ears, holes bridged into the outline.

#include <gtest/gtest.h>

#include "geometry/mesh/EarClipTriangulator.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/support/PolygonFixtures.h"

using geometry::EarClipTriangulator;
using geometry_tests::CheckClockwise;
using geometry_tests::CheckCoverage;
using geometry_tests::MeshArea;
using geometry_tests::TriangleSet;

namespace {

using Outline = std::vector<engine::Vector2>;

// The same four corners, the second list being the first one reversed, so a vertex index means a
// different corner in each.
const Outline kCounterClockwiseSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
const Outline kClockwiseSquare = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

// Passes a size of 2 by 2 and no offset, which fits the square from -1 to 1: its corner (-1, -1)
// is expected at texture coordinate (0, 0) and (1, 1) at (1, 1), that is x / 2 + 0.5.
std::shared_ptr<engine::Mesh> Clip(const Outline& outline) {
    return EarClipTriangulator::Create(outline, {2.0f, 2.0f}, {0.0f, 0.0f});
}

}  // namespace

TEST(EarClipTriangulatorTest, EitherWindingGivesTheSameClockwiseTriangles) {
    const auto ccw = Clip(kCounterClockwiseSquare);
    const auto cw = Clip(kClockwiseSquare);
    ASSERT_TRUE(ccw && cw);
    EXPECT_EQ(CheckClockwise(*ccw), "");
    EXPECT_EQ(CheckClockwise(*cw), "");
    EXPECT_EQ(ccw->triangles.size(), 6u);
    // Compared as sets of triangles, because the two outlines number their corners differently and
    // the index lists need not match.
    EXPECT_EQ(TriangleSet(*ccw), TriangleSet(*cw));
    // One texture coordinate per outline vertex, by the planar mapping.
    ASSERT_EQ(ccw->uv.size(), 4u);
    EXPECT_EQ(ccw->uv[0], engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(ccw->uv[2], engine::Vector2(1.0f, 1.0f));
}

TEST(EarClipTriangulatorTest, ConcaveOutlinesAreCoveredWithoutOverlap) {
    struct Case {
        const char* name;
        Outline outline;
        double area;
    };
    // The L is 2 * 2 less a corner of 1, so 3. The U is 3 * 3 less a notch of 1 * 2, so 7. The
    // arrow is a triangle of 4 * 4 / 2 = 8 less the dent of 4 * 1 / 2 = 2 below its vertex (2, 1),
    // so 6.
    const std::vector<Case> cases = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7.0},
        {"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6.0},
    };
    for (const Case& c : cases) {
        const auto mesh = Clip(c.outline);
        ASSERT_TRUE(mesh) << c.name;
        // A simple outline of n points splits into n - 2 triangles: the six points of the L give 4
        // triangles, or 12 indices.
        EXPECT_EQ(mesh->triangles.size(), 3 * (c.outline.size() - 2)) << c.name;
        EXPECT_EQ(CheckClockwise(*mesh), "") << c.name;
        EXPECT_NEAR(MeshArea(*mesh), c.area, 1e-6) << c.name;
    }
}

TEST(EarClipTriangulatorTest, OutlinesWithoutEarsGiveWhatWasFound) {
    // Fewer than 3 points, and collinear points: no triangle, and the loop ends.
    EXPECT_TRUE(EarClipTriangulator({{0, 0}, {1, 1}}).Triangulate().empty());
    EXPECT_TRUE(EarClipTriangulator({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).Triangulate().empty());

    // A bow tie: one ear is clipped, then the budget runs out; the triangle
    // found stays as found (counter-clockwise, not reversed).
    const EarClipTriangulator bowTie({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    const auto indices = bowTie.Triangulate();
    // Four points fully triangulated would give two triangles, or 6 indices; fewer means that the
    // clipping stopped early.
    ASSERT_LT(indices.size(), 6u);
    for (std::size_t t = 0; t < indices.size() / 3; ++t) {
        const auto& a = bowTie.points[static_cast<std::size_t>(indices[3 * t])];
        const auto& b = bowTie.points[static_cast<std::size_t>(indices[3 * t + 1])];
        const auto& c = bowTie.points[static_cast<std::size_t>(indices[3 * t + 2])];
        // Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,
        // 0), (2, 0), (0, 2) gives 2 * 2 - 0 * 0 = 4.
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f);
    }
}

TEST(EarClipTriangulatorTest, PointOnTheEdgeBlocksTheEar) {
    // Edge b-c is the line x + y = 2, so the three queries, with sums 2, 1 and 3, lie on it,
    // inside and outside. A point on the edge has to count as inside, or an ear could be cut along
    // a line that touches another vertex.
    const engine::Vector2 a{0, 0}, b{2, 0}, c{0, 2};
    EXPECT_TRUE(EarClipTriangulator::IsPointInTriangle(a, b, c, {1, 1}));  // on edge b-c
    EXPECT_TRUE(EarClipTriangulator::IsPointInTriangle(a, b, c, {0.5f, 0.5f}));
    EXPECT_FALSE(EarClipTriangulator::IsPointInTriangle(a, b, c, {1.5f, 1.5f}));
}

TEST(EarClipTriangulatorTest, HolesAreBridgedAndLeftUncovered) {
    using test_support::Ring;
    struct Case {
        const char* name;
        Ring outline;
        std::vector<Ring> holes;
        double area;
    };
    const Ring square = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    // The outlines cover 16. The square hole takes 4, the two side by side take 1 * 2 each, and
    // the triangle takes 0.5. The second case turns both rings clockwise, so the bridging cannot
    // rely on the order in which they come.
    const std::vector<Case> cases = {
        {"one hole", square, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, 12.0},
        {"clockwise hole, clockwise outline",
         {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}},
         {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
         12.0},
        {"two holes side by side",
         square,
         {{{-1.5, -1}, {-0.5, -1}, {-0.5, 1}, {-1.5, 1}}, {{0.5, -1}, {1.5, -1}, {1.5, 1}, {0.5, 1}}},
         12.0},
        {"triangle hole off centre", square, {{{0.5, 0.5}, {1.5, 0.5}, {0.5, 1.5}}}, 15.5},
    };
    // The triangulator takes float vectors. The coordinates used here are multiples of 0.5, so
    // nothing is lost in the conversion.
    const auto ToVectors = [](const Ring& ring) {
        Outline out;
        for (const auto& [x, y] : ring) out.emplace_back(x, y);
        return out;
    };
    for (const Case& c : cases) {
        std::vector<Outline> holes;
        std::size_t vertices = c.outline.size();
        for (const Ring& hole : c.holes) {
            holes.push_back(ToVectors(hole));
            vertices += hole.size();
        }
        const auto mesh = EarClipTriangulator::Create(ToVectors(c.outline), holes, {4, 4}, {0, 0});
        ASSERT_TRUE(mesh) << c.name;
        // A bridge makes the clipped outline pass its end points twice, but the mesh must not gain
        // vertices from that: a square with one square hole keeps 4 + 4 = 8.
        EXPECT_EQ(mesh->vertices.size(), vertices) << c.name;
        EXPECT_EQ(mesh->uv.size(), vertices) << c.name;
        EXPECT_EQ(CheckClockwise(*mesh), "") << c.name;
        EXPECT_NEAR(MeshArea(*mesh), c.area, 1e-6) << c.name;
        EXPECT_EQ(CheckCoverage(*mesh, *test_support::MakePolygon(c.outline, c.holes), 1e-3), "") << c.name;
    }
}
