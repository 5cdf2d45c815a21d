/*
 * Checks the geometry built to draw slice lines and outlines. A line becomes 18 vertices with
 * matching texture coordinates, pieces are gathered in a list, and the export joins them into one
 * mesh; a polygon takes the same shape, with one line for each edge. The other tests cover the
 * neighbour lookup for points in a list and the lifetime of meshes that are kept for a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/gestures/PointTriple.h"
#include "slicing/visuals/BoxMeshBuilder.h"
#include "slicing/visuals/FrameMeshList.h"
#include "slicing/visuals/LineMeshBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using geometry::Pair2D;
using slicing::LineMeshBuilder;

constexpr float kTol = 1e-5f;

// Corners of a line from B to A as offsets: left/right of the B->A
// direction (P+, P-) and forward beyond each end (E).
struct LineCase {
    const char* name;
    Vector2 a, b;
    Vector3 scale;
    float width, z;
    // Three quads of two triangles with three vertices each; no corner is shared, hence 18.
    std::array<Vector2, 18> expected;
};

// Six vertices for the body, six for the cap beyond A, then six for the cap beyond B. The order
// counts, because the vertices are compared index by index. Both offsets are given already divided
// by the scale.
std::array<Vector2, 18> Expected(Vector2 a, Vector2 b, Vector2 left, Vector2 fwd) {
    const Vector2 bl = b + left, br = b - left, al = a + left, ar = a - left;
    return {bl,       al, ar, ar,       br, bl, al, al + fwd, ar + fwd,
            ar + fwd, ar, al, bl - fwd, bl, br, br, br - fwd, bl - fwd};
}

class LineMeshTest : public test_support::EngineTest {};

TEST_F(LineMeshTest, LineIsABodyAndTwoCapsWithScaledOffsets) {
    // Offsets are a sixth of the width, divided by the scale of their axis: 3 / 6 = 0.5, and 6 / 6
    // / 2 = 0.5 for x scaled by 2. The z scale of 7 must have no effect.
    const LineCase cases[] = {
        // Width 6: half-thickness 1 on each side, caps reach 1 beyond the ends.
        {"eastward", {1, 0}, {0, 0}, {1, 1, 1}, 6.0f, 0.0f, Expected({1, 0}, {0, 0}, {0, 1}, {1, 0})},
        {"northward",
         {0, 2},
         {0, 0},
         {1, 1, 1},
         3.0f,
         -0.5f,
         Expected({0, 2}, {0, 0}, {-0.5f, 0}, {0, 0.5f})},
        // x offsets halved so the line keeps its width once scaled by 2 in x.
        {"x scaled 2", {0, 2}, {0, 0}, {2, 1, 7}, 6.0f, 0.0f, Expected({0, 2}, {0, 0}, {-0.5f, 0}, {0, 1})},
        // A = B: angle 0, an empty body and a square dot of side w/3.
        {"zero length", {3, 3}, {3, 3}, {1, 1, 1}, 6.0f, 1.0f, Expected({3, 3}, {3, 3}, {0, 1}, {1, 0})},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const slicing::MeshArrays m = LineMeshBuilder::CreateLine(Pair2D(c.a, c.b), c.scale, c.width, c.z);
        ASSERT_EQ(m.vertices.size(), 18u);
        ASSERT_EQ(m.uv.size(), 18u);
        for (int i = 0; i < 18; ++i) {
            EXPECT_NEAR(m.vertices[i].x, c.expected[i].x, kTol) << "vertex " << i;
            EXPECT_NEAR(m.vertices[i].y, c.expected[i].y, kTol) << "vertex " << i;
            EXPECT_FLOAT_EQ(m.vertices[i].z, c.z) << "vertex " << i;
        }
    }
}

// Both caps use the same third of the texture, each with u = 0 at its outer edge, so the two ends
// of a line look alike.
TEST_F(LineMeshTest, LineTexturesCapsFromTheLeftThirdAndTheBodyFromTheMiddle) {
    const float t = 0.33333334f, tt = 0.6666666f;
    const std::array<Vector2, 18> uv = {Vector2{t, 1}, {tt, 1}, {tt, 0}, {tt, 0}, {t, 0}, {t, 1},
                                        {t, 1},        {0, 1},  {0, 0},  {0, 0},  {t, 0}, {t, 1},
                                        {0, 1},        {t, 1},  {t, 0},  {t, 0},  {0, 0}, {0, 1}};
    // A slanted line of another length and width: the texture coordinates must not depend on the
    // geometry.
    const slicing::MeshArrays m = LineMeshBuilder::CreateLine(Pair2D({5, 1}, {-2, 4}), {1, 1, 1}, 1.0f, 0.0f);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(m.uv[i], uv[i]) << "uv " << i;
}

// Dividing the offsets by a scale of 0 would give infinite or undefined vertices, so the builder
// has to log the axis and still return finite ones.
TEST_F(LineMeshTest, ZeroScaleAxisIsReportedAndGivesFiniteVertices) {
    const slicing::MeshArrays m = LineMeshBuilder::CreateLine(Pair2D({1, 0}, {0, 0}), {0, 1, 1}, 6.0f, 0.0f);
    EXPECT_TRUE(log().Contains("zero or invalid axis"));
    for (const Vector3& v : m.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(LineMeshTest, ExportCopiesPiecesInOrderWithSequentialTriangles) {
    slicing::MeshPieceList list;
    // An empty list still gives a mesh object, only without vertices, so callers needn't check for
    // null.
    EXPECT_TRUE(LineMeshBuilder::Export(list)->vertices.empty());

    list.Add(LineMeshBuilder::CreateLine(Pair2D({1, 0}, {0, 0}), {1, 1, 1}, 6.0f, 0.0f));
    list.Add(slicing::BoxMeshBuilder::CreateBox(1.5f));
    // 18 vertices of the line plus 6 of the box.
    EXPECT_EQ(list.verticesCount, 24);
    auto mesh = LineMeshBuilder::Export(list);
    ASSERT_EQ(mesh->vertexCount(), 24);
    ASSERT_EQ(mesh->uv.size(), 24u);
    // Each triangle index equals its vertex index, since pieces don't share vertices. A piece
    // added later therefore begins where the one before it ends, here the box at 18.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(mesh->triangles[i], i);
    EXPECT_EQ(mesh->vertices[17], list.pieces[0].vertices[17]);
    EXPECT_EQ(mesh->vertices[18], Vector3(-1.5f, -1.5f, 0));
    EXPECT_EQ(mesh->uv[20], Vector2(0.96875f, 0.96875f));
    EXPECT_TRUE(mesh->Validate());
}

// A closed ring of n points gives n lines and an open one n - 1, counted for the outline and each
// hole separately: 4 + 4 = 8 for the closed holed square, 3 + 3 = 6 for the open one. A single
// closed point still gives one line, from the point to itself, which draws a dot.
TEST_F(LineMeshTest, PolygonGivesOneLinePerEdgeOfOutlineAndHoles) {
    auto square = [](float s) {
        auto p = std::make_shared<geometry::Polygon2D>();
        p->AddPoint(-s, -s);
        p->AddPoint(s, -s);
        p->AddPoint(s, s);
        p->AddPoint(-s, s);
        return p;
    };
    auto holed = square(2);
    holed->AddHole(square(1));
    auto dot = std::make_shared<geometry::Polygon2D>();
    dot->AddPoint(1, 1);
    auto empty = std::make_shared<geometry::Polygon2D>();

    struct Case {
        const char* name;
        geometry::Polygon2DPtr polygon;
        bool connected;
        int lines;
    } cases[] = {
        {"closed square", square(1), true, 4}, {"open square", square(1), false, 3},
        {"closed holed", holed, true, 8},      {"open holed", holed, false, 6},
        {"closed dot", dot, true, 1},          {"open dot", dot, false, 0},
        {"no points", empty, true, 0},
    };
    engine::GameObject* g = engine::GameObject::Create("outline");
    g->transform()->SetLocalScale({2, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = LineMeshBuilder::CreatePolygon(*g->transform(), *c.polygon, -0.01f, 0.6f, c.connected);
        ASSERT_EQ(mesh->vertexCount(), 18 * c.lines);
        for (const Vector3& v : mesh->vertices) EXPECT_FLOAT_EQ(v.z, -0.01f);
    }
    // The closed outline starts with the edge from the last point to the
    // first, (-1,1) to (-1,-1): vertex 0 lies left of the way up, 0.1 / 2
    // (the x scale) outside.
    auto mesh = LineMeshBuilder::CreatePolygon(*g->transform(), *square(1), 0.0f, 0.6f, true);
    // 0.6 / 6 = 0.1, halved by the x scale to 0.05, puts x at -1 - 0.05. The edge is vertical, so
    // y stays at that of the first point.
    EXPECT_NEAR(mesh->vertices[0].x, -1.05f, kTol);
    EXPECT_NEAR(mesh->vertices[0].y, -1.0f, kTol);
}

// The three points have equal coordinates on purpose. The checks compare shared pointers, so they
// pass only if the very same objects come back, not merely equal points.
TEST_F(LineMeshTest, PointTriplesTakeNeighboursOfTheFirstPlace) {
    auto a = geometry::Vector2D::Zero(), b = geometry::Vector2D::Zero(), c = geometry::Vector2D::Zero();
    EXPECT_TRUE(slicing::PointTriple::GetList({}, true).empty());

    auto one = slicing::PointTriple::GetList({a}, true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].previous == a && one[0].current == a && one[0].next == a);

    // The list wraps around at its ends even with false passed here: each of two points has the
    // other on both sides.
    auto two = slicing::PointTriple::GetList({a, b}, false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0].previous == b && two[0].next == b);
    EXPECT_TRUE(two[1].previous == a && two[1].next == a);

    // a stands twice: both places get its first place's neighbours (c, b).
    auto repeated = slicing::PointTriple::GetList({a, b, a, c}, true);
    // At index 2 the actual neighbours of a are b and c; it gets c and b, as at index 0, where c
    // comes from wrapping around to the end.
    ASSERT_EQ(repeated.size(), 4u);
    for (int i : {0, 2}) {
        EXPECT_TRUE(repeated[i].previous == c && repeated[i].current == a && repeated[i].next == b) << i;
    }
}

// Meshes added within one frame stay together. The end of a frame frees nothing; the first Add of
// a later frame drops all the older ones before it keeps its own.
TEST_F(LineMeshTest, FrameMeshesAreFreedByTheFirstMeshOfTheNextFrame) {
    slicing::FrameMeshList frame;
    auto first = std::make_shared<engine::Mesh>();
    std::weak_ptr<engine::Mesh> watch = first;
    // Moved in so that the list is the only owner; a copy left here would keep the mesh alive and
    // the weak pointer would never expire.
    frame.Add(std::move(first));
    frame.Add(std::make_shared<engine::Mesh>());
    EXPECT_EQ(frame.meshes().size(), 2u);
    Frames(1);
    EXPECT_FALSE(watch.expired());  // drawn this frame, kept until replaced
    frame.Add(std::make_shared<engine::Mesh>());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(frame.meshes().size(), 1u);
    // Unlike Add, Clear empties the list at once, even for a mesh added in the same frame.
    frame.Clear();
    EXPECT_TRUE(frame.meshes().empty());
}

}  // namespace
