// The Delaunay path: bare triangles, polygons with holes, texture
// coordinates of the nearest input vertex, library failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "geometry/mesh/DelaunayMeshBuilder.h"
#include "geometry/triangulation/TriangulationError.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/support/PolygonFixtures.h"

using geometry::DelaunayMeshBuilder;
using geometry::TriangulationInput;
using geometry_tests::CheckClockwise;
using geometry_tests::CheckCoverage;
using geometry_tests::MeshArea;

namespace {

using Ring2 = std::vector<engine::Vector2>;

// Gives the vertices coordinates that name their source: outline vertex i gets (i, 0) and vertex i
// of hole h gets (i, h + 1), so vertex 2 of the first hole carries (2, 1). The tests read from a
// mesh's coordinate which input vertex it was taken from.
TriangulationInput Input(const Ring2& outline, const std::vector<Ring2>& holes = {}) {
    TriangulationInput input;
    input.vertices = outline;
    for (std::size_t i = 0; i < outline.size(); ++i) input.uv.emplace_back(float(i), 0.0f);
    for (std::size_t h = 0; h < holes.size(); ++h) {
        input.holes.push_back(holes[h]);
        // A list is opened for each hole before it is filled, so holes and holesUV stay parallel
        // by index and back() is this hole's own list.
        input.holesUV.emplace_back();
        for (std::size_t i = 0; i < holes[h].size(); ++i)
            input.holesUV.back().emplace_back(float(i), float(h + 1));
    }
    return input;
}

// The coverage check compares a mesh with a polygon that MakePolygon builds from the fixtures'
// ring type, so the outline and holes are converted to it point by point.
test_support::Ring ToRing(const Ring2& r) {
    test_support::Ring ring;
    for (const auto& p : r) ring.emplace_back(p.x, p.y);
    return ring;
}

}  // namespace

TEST(DelaunayMeshBuilderTest, BareTrianglesSkipTheLibrary) {
    const Ring2 clockwise = {{0, 0}, {0, 1}, {1, 0}};
    // The second outline has a fourth point 0.000001 away from the first. The mesh expected for it
    // is the same three-vertex triangle, so nearly equal neighbours have to be merged, across the
    // end of the list too, before the outline is judged to be a bare triangle.
    const std::vector<Ring2> outlines = {clockwise, {{0, 0}, {0, 1}, {1, 0}, {0, 0.000001f}}};
    for (const Ring2& outline : outlines) {
        const auto mesh = DelaunayMeshBuilder::CreateMesh(Input(outline));
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->triangles, (std::vector<std::int32_t>{0, 1, 2})) << outline.size() << " points";
        // Asserted, since the loop below indexes the first three vertices.
        ASSERT_EQ(mesh->vertices.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(mesh->vertices[i], engine::Vector3(clockwise[i], 0.0f));
            EXPECT_EQ(mesh->uv[i], engine::Vector2(float(i), 0.0f));  // its own vertex's coordinate
        }
    }
}

TEST(DelaunayMeshBuilderTest, TriangleWithAHoleGoesThroughTheLibrary) {
    const Ring2 outline = {{0, 0}, {0, 4}, {4, 0}};
    const Ring2 hole = {{0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}};
    // The outline alone is a bare triangle; the hole is what must keep the builder from returning
    // it as it stands, which would cover the hole.
    const auto mesh = DelaunayMeshBuilder::CreateMesh(Input(outline, {hole}));
    ASSERT_TRUE(mesh);
    // Three outline and three hole vertices: the triangulation adds no point of its own where no
    // edges cross.
    EXPECT_EQ(mesh->vertices.size(), 6u);
    EXPECT_EQ(CheckClockwise(*mesh), "");
    // The outline covers 4 * 4 / 2 = 8 and the hole 0.5 * 0.5 / 2 = 0.125, which leaves 7.875.
    EXPECT_NEAR(MeshArea(*mesh), 8.0 - 0.125, 1e-6);
}

TEST(DelaunayMeshBuilderTest, PolygonWithHolesIsCoveredExactly) {
    struct Case {
        const char* name;
        Ring2 outline;
        std::vector<Ring2> holes;
        double area;
    };
    // The areas are worked out by hand. The square is 4 * 4 = 16 less a hole of 2 * 2 = 4, in
    // either winding. The U is 3 * 3 = 9 less a notch of 1 * 2, so 7, and its holes take 0.5 * 0.5
    // = 0.25 and 0.5 * 1 = 0.5, which leaves 6.25.
    const std::vector<Case> cases = {
        {"square with a square hole",
         {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}},
         {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
         12.0},
        {"counter-clockwise rings",
         {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}},
         {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
         12.0},
        {"U with two holes",
         {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}},
         {{{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}},
          {{2.25f, 1.5f}, {2.25f, 2.5f}, {2.75f, 2.5f}, {2.75f, 1.5f}}},
         7.0 - 0.25 - 0.5},
    };
    for (const Case& c : cases) {
        const TriangulationInput input = Input(c.outline, c.holes);
        const auto mesh = DelaunayMeshBuilder::CreateMesh(input);
        ASSERT_TRUE(mesh) << c.name;
        EXPECT_EQ(CheckClockwise(*mesh), "") << c.name;
        EXPECT_NEAR(MeshArea(*mesh), c.area, 1e-6) << c.name;
        std::vector<test_support::Ring> holes;
        for (const auto& h : c.holes) holes.push_back(ToRing(h));
        // Area alone is not enough: an overlap and a gap of equal size cancel out in the total, so
        // the mesh is also compared with the polygon itself.
        EXPECT_EQ(CheckCoverage(*mesh, *test_support::MakePolygon(ToRing(c.outline), holes), 1e-6), "")
            << c.name;
        // Every vertex is an input vertex and carries that vertex's coordinate.
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const engine::Vector2 p(mesh->vertices[i]);
            EXPECT_EQ(mesh->uv[i], input.ClosestUV(p));
        }
    }
}

TEST(DelaunayMeshBuilderTest, LibraryFailuresReachTheCaller) {
    // A non-finite coordinate; an outline of two points.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Five points, so that the outline is not a bare triangle, which would be returned without the
    // library ever seeing the bad coordinate.
    EXPECT_THROW(DelaunayMeshBuilder::CreateMesh(Input({{0, 0}, {2, 2}, {2, 0}, {nan, 2}, {-1, 1}})),
                 geometry::cdt::TriangulationError);
    EXPECT_THROW(DelaunayMeshBuilder::CreateMesh(Input({{0, 0}, {1, 1}})), geometry::cdt::TriangulationError);
}

TEST(DelaunayMeshBuilderTest, CrossingRingEdgesMeetAtAPointOfTheirOwn) {
    struct Case {
        const char* name;
        Ring2 outline;
        std::vector<Ring2> holes;
        engine::Vector2 made;  // where the ring edges cross
        double area;
    };
    // The bow tie's diagonals meet at (1, 1) and leave two triangles of area 1 each. The second
    // hole spans x from 3 to 5 over a square that ends at x = 4, so it removes only 1 * 2 of the
    // 16. It crosses the outline at (4, 1) and (4, 3), of which the first is looked up.
    const std::vector<Case> cases = {
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {}, {1, 1}, 2.0},
        {"hole across the outline",
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
         {{{3, 1}, {3, 3}, {5, 3}, {5, 1}}},
         {4, 1},
         14.0},
    };
    for (const Case& c : cases) {
        const TriangulationInput input = Input(c.outline, c.holes);
        const auto mesh = DelaunayMeshBuilder::CreateMesh(input);
        ASSERT_TRUE(mesh) << c.name;
        EXPECT_EQ(CheckClockwise(*mesh), "") << c.name;
        EXPECT_NEAR(MeshArea(*mesh), c.area, 1e-6) << c.name;
        const auto at =
            std::find(mesh->vertices.begin(), mesh->vertices.end(), engine::Vector3(c.made, 0.0f));
        // Asserted, because the position of the match is used as an index into uv below, and the
        // end position would read past the list.
        ASSERT_NE(at, mesh->vertices.end()) << c.name;
        // The texture coordinate of the nearest input vertex.
        EXPECT_EQ(mesh->uv[static_cast<std::size_t>(at - mesh->vertices.begin())], input.ClosestUV(c.made))
            << c.name;
    }
}

TEST(DelaunayMeshBuilderTest, ClosestUVPrefersTheEarliestVertexOnATie) {
    // The outline carries (0, 0), (1, 0) and (2, 0), the hole (0, 1) and (1, 1). Two points make
    // no real hole, but ClosestUV only looks at distances, so they will do. For the last query,
    // (1, 0.6), hole vertex 1 at distance 0.4 beats hole vertex 0 at 0.6.
    const TriangulationInput input = Input({{0, 0}, {2, 0}, {2, 2}}, {{{1, 0}, {1, 1}}});
    struct Case {
        engine::Vector2 pos, uv;
    };
    for (const Case& c : std::vector<Case>{{{0, 0}, {0, 0}},
                                           {{1.9f, 0.1f}, {1, 0}},
                                           {{1, 0}, {0, 1}},     // exactly at a hole vertex
                                           {{0.5f, 0}, {0, 0}},  // tie of outline 0 and hole 0
                                           {{1, 0.6f}, {1, 1}}}) {
        EXPECT_EQ(input.ClosestUV(c.pos), c.uv) << c.pos.x << ", " << c.pos.y;
    }
    // With no vertex to choose from, the answer is the zero coordinate.
    EXPECT_EQ(TriangulationInput{}.ClosestUV({1, 1}), engine::Vector2(0.0f));
}

TEST(DelaunayMeshBuilderTest, EveryVertexTakesTheCoordinateClosestUVAnswers) {
    // Each input vertex has a coordinate of its own, so a vertex given the
    // coordinate of the wrong input point shows.
    struct Case {
        const char* name;
        TriangulationInput input;
    };
    TriangulationInput shortUV = Input({{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {{{0.5f, 0.5f}, {0.5f, 1}, {1, 1}}});
    shortUV.uv.resize(2);  // the last two outline vertices take part without one
    // In the underflow case 1e-30 squared is 1e-60, far below the smallest float of about 1.4e-45.
    // Measured in floats, the first two outline vertices are then both at distance 0 from either
    // one, and the earlier has to win for both.
    const std::vector<Case> cases = {
        // Hole vertex 0 repeats outline vertex 1: the earliest one's coordinate.
        {"repeated point",
         Input({{0, 0}, {1, 1}, {2, 0}, {2, 2}, {0, 2}}, {{{1, 1}, {1.5f, 1.5f}, {0.5f, 1.5f}}})},
        {"short texture list", shortUV},
        // Coordinates so small that squared distances underflow.
        {"underflow", Input({{0, 0}, {0, 1e-30f}, {0, 2}, {2, 2}, {2, 0}})},
    };
    for (const Case& c : cases) {
        const auto mesh = DelaunayMeshBuilder::CreateMesh(c.input);
        ASSERT_TRUE(mesh) << c.name;
        ASSERT_EQ(mesh->uv.size(), mesh->vertices.size()) << c.name;
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const engine::Vector2 at(mesh->vertices[i].x, mesh->vertices[i].y);
            // ClosestUV is the reference here: the builder has to agree with it on every vertex,
            // whatever it answers for a vertex that has no coordinate. A faster lookup in the
            // builder must keep the same tie rule.
            EXPECT_EQ(mesh->uv[i], c.input.ClosestUV(at)) << c.name << ", vertex " << i;
        }
    }
}
