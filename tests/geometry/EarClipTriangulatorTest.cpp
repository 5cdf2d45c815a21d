// Ear clipping: winding of either input order, concave outlines, outlines
// without ears.

#include <gtest/gtest.h>

#include "geometry/EarClipTriangulator.h"
#include "tests/geometry/MeshChecks.h"

using geometry::EarClipTriangulator;
using geometry_tests::CheckClockwise;
using geometry_tests::MeshArea;
using geometry_tests::TriangleSet;

namespace {

using Outline = std::vector<engine::Vector2>;

const Outline kCounterClockwiseSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
const Outline kClockwiseSquare = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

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
    const std::vector<Case> cases = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7.0},
        {"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6.0},
    };
    for (const Case& c : cases) {
        const auto mesh = Clip(c.outline);
        ASSERT_TRUE(mesh) << c.name;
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
    ASSERT_LT(indices.size(), 6u);
    for (std::size_t t = 0; t < indices.size() / 3; ++t) {
        const auto& a = bowTie.points[static_cast<std::size_t>(indices[3 * t])];
        const auto& b = bowTie.points[static_cast<std::size_t>(indices[3 * t + 1])];
        const auto& c = bowTie.points[static_cast<std::size_t>(indices[3 * t + 2])];
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f);
    }
}

TEST(EarClipTriangulatorTest, PointOnTheEdgeBlocksTheEar) {
    const engine::Vector2 a{0, 0}, b{2, 0}, c{0, 2};
    EXPECT_TRUE(EarClipTriangulator::IsPointInTriangle(a, b, c, {1, 1}));  // on edge b-c
    EXPECT_TRUE(EarClipTriangulator::IsPointInTriangle(a, b, c, {0.5f, 0.5f}));
    EXPECT_FALSE(EarClipTriangulator::IsPointInTriangle(a, b, c, {1.5f, 1.5f}));
}
