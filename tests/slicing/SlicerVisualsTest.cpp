/*
 * Checks the meshes that show a slicing gesture, from the static generators up to the visuals
 * object that keeps, draws and releases them. The generator tests count vertices and look at
 * single positions, while the visuals tests repeat the frame cycle of Clear, Generate and Draw.
 * That order matters: Clear gives up the last frame's meshes, Generate fills the border and fill
 * lists, and Draw passes them to pooled render objects. Weak pointers show when a mesh is really
 * released, and kept path meshes are compared with ones built from scratch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "slicing/visuals/ComplexSlicerMeshes.h"
#include "slicing/visuals/Dezera2RVisuals.h"
#include "slicing/visuals/LinearSlicerMeshes.h"
#include "slicing/visuals/SlicerMeshGenerator.h"
#include "tests/slicing/SameMesh.h"
#include "tests/slicing/SliceScene.h"

namespace {

using geometry::Pair2D;
using geometry::PointList;
using geometry::Vector2D;
using geometry::Vector2DPtr;
using slicing::Dezera2RLineEndingType;
using slicing::Dezera2RVisuals;
using slicing_tests::DrewPath;
using slicing_tests::SameMesh;

constexpr int kLine = 18;  // vertices of one line: three quads

PointList Path(std::initializer_list<std::pair<double, double>> pts) {
    PointList out;
    for (auto [x, y] : pts) out.push_back(std::make_shared<Vector2D>(x, y));
    return out;
}

class SlicerVisualsTest : public slicing_tests::SliceSceneTest {
protected:
    // The visuals get a fresh host object for each test. Render objects become children of it, so
    // it has to be set before the first Draw.
    void SetUp() override {
        SliceSceneTest::SetUp();
        controller = engine::GameObject::Create("controller");
        visuals.SetHostObject(controller);
    }
    // Returns a reference to the live transform, so a scale set during a test is seen by the next
    // mesh that is generated.
    const engine::Transform& T() const { return *controller->transform(); }
    engine::GameObject* controller = nullptr;
    Dezera2RVisuals visuals;
};

// Lines per gesture kind: every line is 18 vertices and 6 triangles.
TEST_F(SlicerVisualsTest, GestureMeshesHaveOneLinePerSegmentAndMarkerEdge) {
    Pair2D pair(engine::Vector2(0, 0), engine::Vector2(4, 0));
    const PointList path = Path({{0, 0}, {1, 0}, {2, 1}});
    // Filled in by the case that creates a shape from a path, and checked after the loop. The two
    // cases after it receive the same pair and must leave those ends in place.
    Pair2D createPair = Pair2D::Zero();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<engine::Mesh>()> build;
        int lines;
    };
    const Case cases[] = {
        {"straight, square ends",
         [&] {
             // One line for the cut itself and four marker edges at each of its two ends, so 9
             // lines or 162 vertices.
             return slicing::LinearSlicerMeshes::GenerateMesh(pair, T(), 1, 0, 0.5f, 1,
                                                              Dezera2RLineEndingType::Square, 6);
         },
         1 + 4 + 4},
        {"straight, hexagon ends",
         [&] {
             return slicing::LinearSlicerMeshes::GenerateMesh(pair, T(), 1, 0, 0.5f, 1,
                                                              Dezera2RLineEndingType::Circle, 6);
         },
         1 + 6 + 6},
        {"straight, circle of no edges",
         [&] {
             // A circle with zero edges adds no marker, which leaves just the cut line.
             return slicing::LinearSlicerMeshes::GenerateMesh(pair, T(), 1, 0, 0.5f, 1,
                                                              Dezera2RLineEndingType::Circle, 0);
         },
         1},
        {"straight cut outline",
         [&] { return slicing::LinearSlicerMeshes::GenerateCutMesh(pair, 1, T(), 1, 0); }, 4},
        {"free-hand path",
         [&] {
             // Three points make two segments, and the square markers at both ends add four lines
             // each.
             return slicing::ComplexSlicerMeshes::GenerateMesh(path, T(), 1, 1, 0, 0.5f, 1, 0.25f,
                                                               Dezera2RLineEndingType::Square, 6);
         },
         2 + 4 + 4},
        {"free-hand, empty path",
         [&] {
             // An empty path still yields a mesh object, with no vertices, rather than a null
             // pointer.
             return slicing::ComplexSlicerMeshes::GenerateMesh({}, T(), 1, 1, 0, 0.5f, 1, 0.25f,
                                                               Dezera2RLineEndingType::Square, 6);
         },
         0},
        {"point", [&] { return slicing::SlicerMeshGenerator::GeneratePointMesh(pair, T(), 1, 0); }, 1},
        {"pentagon",
         [&] {
             return slicing::SlicerMeshGenerator::GeneratePolygonMesh(
                 Vector2D(1, 1), geometry::Polygon2D::PolygonType::Pentagon, 1, 1, T(), 1, 0);
         },
         5},
        {"created from a path",
         [&] {
             // Here the three path points count for three lines, not two: the outline is closed
             // from the last point back to the first. The other eight lines are the end markers.
             return slicing::SlicerMeshGenerator::GenerateCreateMesh(
                 Vector2D(0, 0), geometry::Polygon2D::PolygonType::Square, 1, slicing::CreateType::Complex,
                 path, createPair, 1, T(), 1, 0, 0.5f, Dezera2RLineEndingType::Square, 6);
         },
         4 + 4 + 3},
        {"created from nothing",
         [&] {
             return slicing::SlicerMeshGenerator::GenerateCreateMesh(
                 Vector2D(0, 0), geometry::Polygon2D::PolygonType::Square, 1, slicing::CreateType::Complex,
                 {}, createPair, 1, T(), 1, 0, 0.5f, Dezera2RLineEndingType::Square, 6);
         },
         0},
        {"created square shape",
         [&] {
             // The path is passed in but adds nothing for a polygon shape; just the four sides of
             // the square are counted.
             return slicing::SlicerMeshGenerator::GenerateCreateMesh(
                 Vector2D(0, 0), geometry::Polygon2D::PolygonType::Square, 1, slicing::CreateType::Polygon,
                 path, createPair, 1, T(), 1, 0, 0.5f, Dezera2RLineEndingType::Square, 6);
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = c.build();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->vertexCount(), c.lines * kLine);
        // Vertices are not shared between triangles: 6 triangles of 3 indices match the 18
        // vertices of a line.
        EXPECT_EQ(static_cast<int>(mesh->triangles.size()), c.lines * kLine);
    }
    // The drawn path's ends went into the caller's pair, as copies.
    ASSERT_TRUE(createPair.HasEnds());
    // Different point objects with equal values, so moving the path's points later does not move
    // the pair.
    EXPECT_NE(createPair.A, path.front());
    EXPECT_EQ(createPair.B->x, 2);
    EXPECT_EQ(createPair.B->y, 1);
}

TEST_F(SlicerVisualsTest, MarkersAndDashesSitWhereTheyShould) {
    slicing::MeshPieceList hexagon;
    slicing::SlicerMeshGenerator::GenerateSquare(hexagon, Vector2D(0, 0), 1, T(), 0, 0,
                                                 Dezera2RLineEndingType::Circle, 6);
    ASSERT_EQ(hexagon.pieces.size(), 6u);
    // Zero width: the first body vertex is the line's B end, the second its A
    // end; the first line starts at -60 degrees.
    EXPECT_NEAR(hexagon.pieces[0].vertices[1].x, 0.5f, 1e-5);
    // The point at -60 degrees on a circle of radius 1: cosine 0.5, sine -0.866.
    EXPECT_NEAR(hexagon.pieces[0].vertices[1].y, -0.8660254f, 1e-5);
    // Six edges span 60 degrees each, so the first one ends at 0 degrees, where x is 1.
    EXPECT_NEAR(hexagon.pieces[0].vertices[0].x, 1.0f, 1e-5);

    // A segment shorter than twice the gap is drawn reversed between its
    // moved ends.
    auto dashed = slicing::ComplexSlicerMeshes::GenerateMesh(Path({{0, 0}, {0.3, 0}}), T(), 0, 1, 0, 0.5f, 1,
                                                             0.25f, Dezera2RLineEndingType::Circle, 0);
    // Zero circle edges keep markers out of the mesh, so vertices 0 and 1 belong to the segment
    // itself.
    ASSERT_EQ(dashed->vertexCount(), kLine);
    // The segment is 0.3 long and the gap 0.25. A moves from 0 to 0.25 and B from 0.3 to 0.05, so
    // the two ends pass each other.
    EXPECT_NEAR(dashed->vertices[1].x, 0.25f, 1e-5);  // A moved towards B
    EXPECT_NEAR(dashed->vertices[0].x, 0.05f, 1e-5);  // B moved towards A
}

TEST_F(SlicerVisualsTest, TrackerMeshesDrawOnlyLiveTrackingStates) {
    slicing::Dezera2R* box = SpriteBox("box", {2, 0, 0});
    slicing::Dezera2R* gone = SpriteBox("gone", {-2, 0, 0});
    slicing::TrackerStateMap trackers;
    auto tracking = trackers.GetOrAdd(box);
    tracking->firstPoint = std::make_shared<Vector2D>(-1, 0);
    tracking->lastPoint = std::make_shared<Vector2D>(0, 0);
    tracking->points = Path({{-1, 0}, {0, 0}});
    tracking->tracking = true;
    // This state has both points but its tracking flag is not set, so it must add nothing to the
    // meshes.
    auto idle = trackers.GetOrAdd(SpriteBox("idle", {0, 4, 0}));
    idle->firstPoint = std::make_shared<Vector2D>(0, 0);
    idle->lastPoint = std::make_shared<Vector2D>(1, 0);
    auto destroyed = trackers.GetOrAdd(gone);
    destroyed->firstPoint = std::make_shared<Vector2D>(0, 0);
    destroyed->lastPoint = std::make_shared<Vector2D>(1, 0);
    destroyed->tracking = true;
    // The state stays in the map and still says it is tracking. The frame lets the removal happen,
    // so the generators meet an entry whose object is gone.
    engine::GameObject::Destroy(gone->gameObject());
    Frames(1);

    auto linear = slicing::LinearSlicerMeshes::GenerateTrackerMesh(Vector2D(5, 5), trackers, T(), 1, 0, 0.5f,
                                                                   Dezera2RLineEndingType::Square, 6);
    EXPECT_EQ(linear->vertexCount(), (4 + 1 + 1) * kLine);  // marker, dot, one line
    auto complex = slicing::ComplexSlicerMeshes::GenerateTrackerMesh(Vector2D(5, 5), trackers, T(), 1, 0,
                                                                     0.5f, Dezera2RLineEndingType::Square, 6);
    // The two tracked points and the pointer make two segments, one more than the straight version
    // draws.
    EXPECT_EQ(complex->vertexCount(), (4 + 1 + 2) * kLine);  // marker, dot, path to the pointer
    auto bare = slicing::ComplexSlicerMeshes::GenerateTrackerMesh(trackers, T(), 1, 0);
    // The overload without a pointer position leaves out the marker and the line to the pointer.
    ASSERT_EQ(bare->vertexCount(), 2 * kLine);
    // Tracked points are world points of the box at x 2.
    EXPECT_NEAR(bare->vertices[1].x, 1.0f, 0.01f);

    slicing::TrailStateMap trails;
    auto tail = trails.GetOrAdd(box);
    // Four trail points make three segments. The trail has neither a marker nor a dot, so the
    // count is exactly 3 lines.
    for (double x : {3.0, 2.0, 1.0, 0.0}) tail->points.emplace_back(std::make_shared<Vector2D>(x, 0), 1.0f);
    EXPECT_EQ(slicing::ComplexSlicerMeshes::GenerateTrailMesh(Vector2D(0, 0), trails, T(), 1, 0, 0.5f)
                  ->vertexCount(),
              3 * kLine);
}

// Border behind and fill in front, through pooled render objects; border
// meshes are built even when not shown.
TEST_F(SlicerVisualsTest, DrawShowsBorderAndFillThroughPooledObjects) {
    Pair2D pair(engine::Vector2(0, 0), engine::Vector2(4, 0));
    // Both passes use the same visuals object, so the second one starts with the pool that the
    // first one filled.
    for (bool border : {true, false}) {
        SCOPED_TRACE(border);
        visuals.lineBorder = border;
        visuals.slicerColor = engine::Color(1, 0, 0, 1);
        // Repeating the cycle shows reuse: without it, three frames of four meshes would leave
        // twelve render objects in the pool.
        for (int frame = 0; frame < 3; ++frame) {
            visuals.Clear();
            visuals.GenerateLinearMesh(pair, T());
            visuals.GeneratePointMesh(pair, T());
            visuals.Draw();
        }
        // One mesh for the straight line and one for the point, in the order they were generated.
        // The count is the same with the border switched off.
        EXPECT_EQ(visuals.borderMeshes.size(), 2u);
        EXPECT_EQ(visuals.fillMeshes.size(), 2u);
        EXPECT_EQ(visuals.renderObjects.size(), 4u);  // the pool only grows, and only once
        int used = 0;
        for (auto& r : visuals.renderObjects) {
            used += r.used;
            EXPECT_EQ(r.filter->gameObject()->transform()->parent(), controller->transform());
        }
        // Two border and two fill objects are in use with the border on. With it off, the border
        // objects stay in the pool unused.
        EXPECT_EQ(used, border ? 4 : 2);
        // The border is wider and behind.
        EXPECT_GT(visuals.borderMeshes[1]->bounds().size().y, visuals.fillMeshes[1]->bounds().size().y);
        // The larger z puts the border behind the fill.
        EXPECT_FLOAT_EQ(visuals.borderMeshes[1]->vertices[0].z, 0.001f);
        EXPECT_EQ(visuals.GetFillMaterial()->color, engine::Color(1, 0, 0, 1));
        EXPECT_EQ(visuals.GetBorderMaterial()->color, engine::Color(0, 0, 0, 1));
    }
    // Clear releases every mesh, the render objects' copies included.
    std::weak_ptr<engine::Mesh> fill = visuals.fillMeshes[0];
    visuals.Clear();
    // Expires only when the last shared owner lets go, so this covers the fill list and the render
    // objects at once.
    EXPECT_TRUE(fill.expired());
    for (auto& r : visuals.renderObjects) EXPECT_FALSE(r.filter->sharedMesh);
}

// The line-end squares of one Draw are released at the next Clear: their
// number stays flat however many frames are drawn.
TEST_F(SlicerVisualsTest, LineEndSquaresAreFreedAtClear) {
    // Both settings are made before the first Draw: the squares are switched on and given a
    // material to be drawn with.
    visuals.drawLinearEnds = true;
    visuals.linearEndsMaterial = std::make_shared<engine::Material>();
    Pair2D a(engine::Vector2(0, 0), engine::Vector2(4, 0));
    Pair2D b(engine::Vector2(0, 1), engine::Vector2(4, 1));
    std::vector<std::weak_ptr<engine::Mesh>> earlier;
    for (int frame = 0; frame < 200; ++frame) {
        InFrame([&] {
            visuals.Clear();
            visuals.GenerateLinearMesh(a, T());
            visuals.GenerateLinearMesh(b, T());
            visuals.Draw();
        });
        // One square mesh for each of the two pairs. Meshes left over from earlier frames would
        // make this number grow with the frame count.
        ASSERT_EQ(visuals.linearEndMeshes().meshes().size(), 2u);
        // Samples from the first five frames are enough. They are weak pointers, as shared ones
        // would themselves keep the meshes alive.
        if (frame < 5)
            for (auto& m : visuals.linearEndMeshes().meshes()) earlier.push_back(m);
    }
    for (auto& m : earlier) EXPECT_TRUE(m.expired());
    visuals.Clear();
    EXPECT_TRUE(visuals.linearEndMeshes().meshes().empty());
    EXPECT_TRUE(visuals.linearPairs.empty());
}

// A long free-hand path edited frame by frame, as drags, restarts and other
// code change it: the meshes kept from frame to frame are, every frame, the
// ones built from scratch for that frame's path.
TEST_F(SlicerVisualsTest, KeptPathMeshesMatchTheMeshesBuiltFromScratch) {
    // Shared by all the edits below and captured by reference, so each edit works on the path that
    // the previous one left.
    PointList path = Path({{0, 0}});
    Vector2DPtr end;  // the pointer, drawn after the path when set
    const auto grow = [&](int count) {
        // The points lie on a spiral, with angle and radius both growing by 0.1 per point. The
        // position follows from the path's current size, so points added later carry on from where
        // the spiral stopped.
        for (int i = 0; i < count; ++i) {
            const double t = 0.1 * static_cast<double>(path.size());
            path.push_back(std::make_shared<Vector2D>(t * std::cos(t), t * std::sin(t)));
        }
    };
    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    // The order is part of the test. Edits at index 100 and 150 need the long path from the second
    // step, and the pointer has to be created before it can be moved or dropped. Edits made in
    // place keep the same point objects, so comparing pointers alone would miss them.
    const Edit edits[] = {
        {"the press point", [] {}},
        {"a long path", [&] { grow(300); }},
        {"one point more", [&] { grow(1); }},
        {"three points more and the pointer",
         [&] {
             grow(3);
             end = std::make_shared<Vector2D>(9, 9);
         }},
        {"the pointer moved in place", [&] { end->Set(9.5, 9); }},
        {"nothing changed", [] {}},
        {"the pointer dropped", [&] { end.reset(); }},
        {"the last point replaced", [&] { path.back() = std::make_shared<Vector2D>(30, 0); }},
        {"a middle point moved in place", [&] { path[150]->Inc(0.5, 0); }},
        {"the first point moved in place", [&] { path[0]->Set(-1, 0); }},
        {"a middle point removed", [&] { path.erase(path.begin() + 100); }},
        {"all but two points removed from the front", [&] { path.erase(path.begin(), path.end() - 2); }},
        {"a missing point",
         [&] {
             // Two points are left from the step before, so growing by five gives seven, and index
             // 3 is in the middle. The null entry must be treated the same by kept meshes and by
             // meshes built from scratch.
             grow(5);
             path[3].reset();
         }},
        {"a wider line", [&] { visuals.lineWidth = 2; }},
        {"circle ends",
         [&] {
             // The path stays as it is while the markers change, so the kept meshes have to react
             // to settings as well as to points.
             visuals.endingType = Dezera2RLineEndingType::Circle;
             visuals.edges = 5;
         }},
        {"a scaled transform",
         [&] {
             // Scales x alone and leaves the points untouched, so the transform must count as a
             // change too.
             controller->transform()->SetLocalScale({2, 1, 1});
         }},
        {"emptied", [&] { path.clear(); }},
        {"restarted at a press point",
         [&] {
             // Assigns a new list with a single point after the path was emptied; nothing from the
             // long path may remain in the mesh.
             path = Path({{4, 4}});
         }},
        {"drawn again", [&] { grow(40); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply();
        visuals.Clear();
        visuals.GenerateComplexMesh(path, end, T());
        visuals.Draw();
        // The expected path is the drawn points plus the pointer, if set. The list is a copy, so
        // adding the pointer does not lengthen the path for the next edit.
        PointList drawn = path;
        if (end) drawn.push_back(end);
        EXPECT_TRUE(DrewPath(visuals, 0, drawn, T()));
    }
    // The empty path is reported.
    EXPECT_EQ(log().Count("the path has no points"), 4);  // border and fill, kept and from scratch
}

// Kept meshes go to the paths in the order they are drawn; a mesh still
// held after Clear is left as it was; the meshes of a path that is no longer
// drawn are released at the next Clear.
TEST_F(SlicerVisualsTest, KeptPathMeshesFollowTheDrawnPaths) {
    PointList a = Path({{0, 0}, {1, 0}, {2, 0}});
    PointList b = Path({{0, 5}, {1, 5}});
    // Takes pointers to the paths, so points added between two frames are seen. The position in
    // the list decides which kept mesh a path gets.
    const auto frame = [&](const std::vector<const PointList*>& paths) {
        visuals.Clear();
        for (const PointList* p : paths) visuals.GenerateComplexMesh(*p, T());
        visuals.Draw();
        for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_TRUE(DrewPath(visuals, i, *paths[i], T())) << i;
    };
    frame({&a, &b});
    // A shared owner outside the visuals: this mesh must not be written to again.
    const std::shared_ptr<engine::Mesh> held = visuals.fillMeshes[0];
    // A full copy of the mesh contents, to compare with after the next frame.
    const engine::Mesh before = *held;
    // Weak on purpose: it watches the second mesh without becoming an owner, so that one may still
    // be updated in place.
    const std::weak_ptr<engine::Mesh> second = visuals.fillMeshes[1];
    a.push_back(std::make_shared<Vector2D>(3, 1));
    // With the order swapped, b takes the first place and a the second. The first place needs a
    // new mesh because its old one is held; the second mesh, built for b, is rewritten for a.
    frame({&b, &a});
    EXPECT_TRUE(SameMesh(*held, before));
    EXPECT_NE(visuals.fillMeshes[0], held);
    EXPECT_EQ(visuals.fillMeshes[1], second.lock());  // updated, not made again
    frame({&a});
    // The second path was not drawn this time, but its mesh survives the frame's own Clear and
    // goes at the one after it.
    EXPECT_FALSE(second.expired());
    visuals.Clear();
    EXPECT_TRUE(second.expired());
}

}  // namespace
