// The click gestures of the slicing controller, driven by the mouse: point
// slice, polygon slice, explosions, creation of new sliceable objects and
// the polygon merge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "slicing/gestures/Dezera2RController.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"
#include "tests/slicing/GestureScene.h"

using engine::InputSystem;
using engine::Vector2;
using geometry::Polygon2D;
using slicing::CreateType;
using slicing::Dezera2R;
using slicing::Dezera2RController;
using slicing::Dezera2RPointControllerObject;

namespace slicing_tests {
namespace {

class ClickGesturesTest : public GestureSceneTest {
protected:
    // The default segment count is static and gestures overwrite it, so it is put back before the
    // base class takes the scene down. Tests that call TearDown() between cases get the saved
    // value back as well.
    void TearDown() override {
        Polygon2D::defaultCircleSegments = savedCircleSegments;
        GestureSceneTest::TearDown();
    }
    // Adds a listener to the base controller that records where each result was cut. Every result
    // event appends one entry, even an empty one, so collisions[i] belongs to the i-th result.
    Dezera2RController* NewController(Dezera2RController::SliceType type) {
        Dezera2RController* c = GestureSceneTest::NewController(type);
        c->AddResultEvent([this](geometry::Slice2D& s) {
            collisions.push_back({});
            for (const auto& p : s.GetCollisions()) collisions.back().push_back(p->ToVector2());
        });
        return c;
    }
    // Sums every sliceable object alive now. Cutting alone keeps the sum unchanged, so a
    // difference shows material removed or added.
    static double TotalArea() {
        double area = 0;
        for (const auto& d : Dezera2R::GetList()) area += LocalArea(d->gameObject());
        return area;
    }
    // The area of the built-in circle of 30 points.
    static double CircleArea(double radius) { return 15.0 * radius * radius * std::sin(0.20943951); }

    // Read when the fixture is constructed, before any test body can change the static value.
    const int savedCircleSegments = Polygon2D::defaultCircleSegments;
    std::vector<std::vector<Vector2>> collisions;  // crossing points of each reported result
};

TEST_F(ClickGesturesTest, PointSliceCutsAlongTheSetDirectionThroughTheClick) {
    struct Case {
        Dezera2RPointControllerObject::SliceRotation rotation;
        Vector2 click;
        bool vertical;
    };
    using R = Dezera2RPointControllerObject::SliceRotation;
    // The coordinate the cut must keep is 0.5 in both cases: x for the vertical cut and y for the
    // horizontal one. The other coordinate of the click differs and must not matter.
    for (const Case& k : {Case{R::Vertical, {0.5f, 0.2f}, true}, Case{R::Horizontal, {-0.2f, 0.5f}, false}}) {
        SCOPED_TRACE(static_cast<int>(k.rotation));
        // The framework makes the outer SetUp() and TearDown() calls, so the pair has to run in
        // this order to stay balanced. The recorded results are members of the fixture and are
        // cleared by hand.
        TearDown();  // a fresh engine for each case
        SetUp();
        reported.clear();
        collisions.clear();
        SpriteBox("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Dezera2RController::SliceType::Point);
        c->pointControllerObject.sliceRotation = k.rotation;
        Click(k.click);
        // One result event with two pieces.
        ASSERT_EQ(reported, (std::vector<size_t>{2}));
        ASSERT_FALSE(collisions[0].empty());
        for (Vector2 p : collisions[0]) EXPECT_NEAR(k.vertical ? p.x : p.y, 0.5f, 1e-4f);
        EXPECT_EQ(Dezera2R::GetListCount(), 2);
    }
}

TEST_F(ClickGesturesTest, RandomPointSliceFollowsTheSeedAndChangesAtEachClick) {
    SpriteBox("First", {-5, 0, 0});
    SpriteBox("Again", {0, 0, 0});
    SpriteBox("Next", {5, 0, 0});
    NewController(Dezera2RController::SliceType::Point);  // Random at creation
    // The angle of the cut, taken from its first to its last crossing point. Equal cuts through
    // equal boxes list these points in the same order, so their angles can be compared directly.
    const auto direction = [&](size_t i) {
        const Vector2 d = collisions[i].back() - collisions[i].front();
        return std::atan2(d.y, d.x);
    };
    // All three clicks hit their box at the same offset from its centre, (-0.2, 0.1), so only the
    // random direction can differ. Seeding with 7 before each of the first two must give the same
    // cut twice. The third goes on with the sequence and must turn out different.
    engine::Random::InitState(7);
    Click({-5.2f, 0.1f});
    engine::Random::InitState(7);
    Click({-0.2f, 0.1f});
    Click({4.8f, 0.1f});
    ASSERT_EQ(reported, (std::vector<size_t>{2, 2, 2}));
    EXPECT_NEAR(direction(0), direction(1), 1e-4);
    EXPECT_GT(std::fabs(direction(1) - direction(2)), 1e-3);
}

TEST_F(ClickGesturesTest, PolygonSlicePunchesAHoleScaledByTheVisualScale) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        reported.clear();
        // Deliberately not 30, so that the check after the click shows the gesture itself sets the
        // count. It has to follow SetUp(), since the TearDown() before it restores the saved
        // value.
        Polygon2D::defaultCircleSegments = 25;
        SpriteBox("Board", {0, 0, 0}, {4, 4});
        Dezera2RController* c = NewController(Dezera2RController::SliceType::Polygon);
        c->visuals->visualScale = scale;
        Click({0.3f, -0.2f});
        EXPECT_EQ(Polygon2D::defaultCircleSegments, 30);
        EXPECT_TRUE(reported.empty());  // no result event for polygon slices
        // The hole lies wholly inside the 4 by 4 board, so the board stays one object and no
        // second piece appears.
        ASSERT_EQ(Dezera2R::GetListCount(), 1);
        // A regular polygon of 30 points covers 15 * r * r * sin(2 * pi / 30), about 3.119 for r =
        // 1. The board keeps about 12.881 at scale 1 and, with r = 0.5, about 15.220 at scale 0.5.
        EXPECT_NEAR(TotalArea(), 16.0 - CircleArea(scale), 1e-3);
        EXPECT_FALSE(c->visuals->fillMeshes.empty());  // the shape follows the pointer
    }
}

TEST_F(ClickGesturesTest, ExplosionsReportTheirPiecesAndPushThemWhenAsked) {
    struct Case {
        bool byPoint, addForce;
    };
    for (const Case& k : {Case{true, true}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "by point " << k.byPoint << ", force " << k.addForce);
        TearDown();
        SetUp();
        reported.clear();
        SpriteBox("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Dezera2RController::SliceType::Explode);
        c->explodeControllerObject.explodeByPoint = k.byPoint;
        c->explodeControllerObject.addForce = k.addForce;
        // A fixed seed makes the explosion break the box the same way in every run.
        engine::Random::InitState(3);
        Click({0.3f, 0.2f});
        // All pieces of one explosion arrive in a single event, so reported[0] is their total
        // number.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_GT(reported[0], 1u);
        // Slivers are reported, then collected.
        EXPECT_GT(Dezera2R::GetListCount(), 1);
        // At most, not exactly: pieces that were reported may already have been removed again.
        EXPECT_LE(static_cast<size_t>(Dezera2R::GetListCount()), reported[0]);
        float sideways = 0;  // gravity alone moves nothing sideways
        for (const auto& d : Dezera2R::GetList())
            sideways = std::max(sideways, std::fabs(d->GetComponent<engine::Rigidbody2D>()->velocity().x));
        // Compared as an equality, so it checks both ways: with force at least one piece moves
        // sideways, and without it none does.
        EXPECT_EQ(sideways > 0.01f, k.addForce);
    }
}

TEST_F(ClickGesturesTest, DrawnPathCreatesAClosedObjectUnlessItIsShortOrCrossesItself) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // the press point, then one frame at each
        double area;                // 0: nothing is made
    };
    // The square's path has four points and no return to the start, so the closing side is added
    // by the gesture, giving 2 * 2 = 4. In "crossing" the first and third strokes meet at the
    // origin. The steps of the last case are only 0.5 long, too short to be recorded as corners.
    const std::vector<Case> cases = {
        {"square", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 4.0},
        {"crossing", {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}}, 0.0},
        {"two points", {{-1, -1}, {1, -1}}, 0.0},
        {"steps too short", {{-1, -1}, {-0.5f, -1}, {-0.5f, -0.5f}}, 0.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Dezera2RController* c = NewController(Dezera2RController::SliceType::Create);
        // Moved away from the origin so that the made object's shape is checked under a parent
        // with a position of its own.
        c->transform()->SetPosition({0, 3, 0});
        c->visuals->zPosition = 2.0f;
        auto material = std::make_shared<engine::Material>();
        c->createControllerObject.material = material;
        Drag(k.path.front(), {k.path.begin() + 1, k.path.end()});
        if (k.area == 0.0) {
            EXPECT_EQ(Dezera2R::GetListCount(), 0);
            // The path stays until the next click.
            EXPECT_FALSE(c->createControllerObject.pointsList.empty());
            // Everything below needs a made object, so it runs for the square alone.
            continue;
        }
        ASSERT_EQ(Dezera2R::GetListCount(), 1);
        Dezera2R* made = Dezera2R::GetList()[0].get();
        engine::GameObject* g = made->gameObject();
        EXPECT_NEAR(LocalArea(g), k.area, 1e-6);
        EXPECT_EQ(g->transform()->parent(), c->transform());
        // The visuals' z of 2.0 plus an offset of 0.01.
        EXPECT_NEAR(g->transform()->position().z, 2.01f, 1e-6f);
        EXPECT_EQ(made->textureType, Dezera2R::TextureType::Mesh);
        EXPECT_EQ(made->materialSettings->material, material);
        ASSERT_NE(g->GetComponent<slicing::ColliderLineRenderer2D>(), nullptr);
        EXPECT_EQ(g->GetComponent<slicing::ColliderLineRenderer2D>()->color, engine::Color::Black());
        EXPECT_NE(g->GetComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_NE(g->GetComponent<engine::MeshFilter>(), nullptr);
        // The new object is cut like any other.
        c->SetSliceType(Dezera2RController::SliceType::Point);
        // The vertical cut at x = 0.2 goes through the square, which spans -1 to 1. The height is
        // read from the object just before the click, because a fixed one could miss it after the
        // fall.
        c->pointControllerObject.sliceRotation = Dezera2RPointControllerObject::SliceRotation::Vertical;
        const float y = g->transform()->position().y;  // it falls
        Click({0.2f, y});
        EXPECT_EQ(reported, (std::vector<size_t>{2}));
        EXPECT_EQ(Dezera2R::GetListCount(), 2);
    }
}

TEST_F(ClickGesturesTest, ShapeCreationPlacesTheUnscaledShapeAtTheClick) {
    struct Case {
        Polygon2D::PolygonType type;
        size_t points;
        double area;
    };
    for (const Case& k : {Case{Polygon2D::PolygonType::Square, 4, 4.0},
                          Case{Polygon2D::PolygonType::Circle, 30, CircleArea(1.0)}}) {
        SCOPED_TRACE(static_cast<int>(k.type));
        TearDown();
        SetUp();
        Polygon2D::defaultCircleSegments = 25;
        Dezera2RController* c = NewController(Dezera2RController::SliceType::Create);
        // If the scale were applied, the areas would be four times as large: 16 for the square and
        // about 12.47 for the circle.
        c->visuals->visualScale = 2.0f;  // not applied to created shapes
        c->createControllerObject.createType = CreateType::Polygon;
        c->createControllerObject.polygonType = k.type;
        // The pointer is moved and given a frame first, so that the press happens with the mouse
        // already in place.
        MouseTo({3, -1});
        Frames(1);
        // Press and release are sent separately here, to show that the shape exists after the
        // press alone.
        InputSystem::InjectMouseButton(0, true);
        Frames(1);  // made at the click
        ASSERT_EQ(Dezera2R::GetListCount(), 1);
        engine::GameObject* g = Dezera2R::GetList()[0]->gameObject();
        const auto outline = geometry::Polygon2DList::CreateFromSceneObject(*g);
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_EQ(outline[0]->points->size(), k.points);
        EXPECT_NEAR(outline[0]->GetArea(), k.area, 1e-4);
        const engine::Rect bounds = outline[0]->GetBounds();
        // The bounds are centred on the click for both shapes, so their centre gives the position
        // without a look at single points.
        EXPECT_NEAR(bounds.center().x, 3.0f, 1e-4f);
        EXPECT_NEAR(bounds.center().y, -1.0f, 1e-4f);
        EXPECT_EQ(Polygon2D::defaultCircleSegments, 30);
        // The count is checked again after the release, which would reveal a shape made at both
        // ends of the click.
        InputSystem::InjectMouseButton(0, false);
        Frames(1);
        EXPECT_EQ(Dezera2R::GetListCount(), 1);  // the release makes nothing more
    }
}

TEST_F(ClickGesturesTest, PolygonMergeGrowsTheObjectWithoutAResultEvent) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        reported.clear();
        Polygon2D::defaultCircleSegments = 25;
        SpriteBox("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Dezera2RController::SliceType::MergerPolygon);
        // Multiplied by the visual scale, this gives radii of 0.5 and 1.0 in the two rounds.
        c->mergerPolygonControllerObject.polygonSize = 0.5f;
        c->visuals->visualScale = scale;
        // A point on the right edge of the box, which spans -1 to 1. The 30-point circle is
        // symmetric about its centre, so the edge halves it exactly. The area of 4 grows by about
        // 0.390 in the first round and 1.559 in the second.
        MouseTo({1, 0});
        Frames(1);
        InputSystem::InjectMouseButton(0, true);
        Frames(1);
        EXPECT_EQ(Polygon2D::defaultCircleSegments, 30);
        EXPECT_TRUE(reported.empty());
        // The circle is joined to the box and does not become an object of its own.
        ASSERT_EQ(Dezera2R::GetListCount(), 1);
        // The half of the circle outside the box is added.
        EXPECT_NEAR(TotalArea(), 4.0 + CircleArea(0.5 * scale) / 2.0, 1e-3);
    }
}

TEST_F(ClickGesturesTest, SizeAxisChangesTheShapeSizeAbove005Only) {
    // A sensitivity of 1 passes the wheel movement on unscaled, so the deltas below are the exact
    // changes in size.
    InputSystem::Get().SetAxes({engine::InputAxisSettings{.name = "Mouse ScrollWheel",
                                                          .type = engine::InputAxisSettings::Type::Mouse,
                                                          .sensitivity = 1.0f,
                                                          .axis = 2}});
    Dezera2RController* c = NewController(Dezera2RController::SliceType::Polygon);
    using T = Dezera2RController::SliceType;
    // Each kind keeps its own size in the controller. The pointers stay valid because the
    // controller lives through the whole loop.
    const std::vector<std::pair<T, float*>> kinds = {
        {T::Polygon, &c->polygonControllerObject.polygonSize},
        {T::Create, &c->createControllerObject.polygonSize},
        {T::MergerPolygon, &c->mergerPolygonControllerObject.polygonSize},
    };
    for (const auto& [type, size] : kinds) {
        SCOPED_TRACE(static_cast<int>(type));
        c->SetSliceType(type);
        // The steps build on each other. From 1.0, -0.96 would leave 0.04, which is too small, so
        // the size stays at 1.0. Then -0.9 gives 0.1 and +0.4 gives 0.5. The refused step must
        // leave the old value and not clamp it, or the next result would be wrong.
        for (const auto& [delta, expected] : {std::pair{-0.96f, 1.0f}, {-0.9f, 0.1f}, {0.4f, 0.5f}}) {
            InputSystem::InjectMouseWheel(delta);
            Frames(1);
            EXPECT_NEAR(*size, expected, 1e-5f) << delta;
        }
    }
}

TEST_F(ClickGesturesTest, UnusableCircleSegmentsLogAnErrorAndChangeNothing) {
    using T = Dezera2RController::SliceType;
    for (T type : {T::Polygon, T::MergerPolygon, T::Create}) {
        SCOPED_TRACE(static_cast<int>(type));
        TearDown();
        SetUp();
        SpriteBox("Box", {0, 0, 0});
        Dezera2RController* c = NewController(type);
        // All three counts are set in every round, so whichever gesture is active meets a zero.
        c->polygonControllerObject.circleSegments = 0;
        c->mergerPolygonControllerObject.circleSegments = 0;
        c->createControllerObject.circleSegments = 0;
        c->createControllerObject.createType = CreateType::Polygon;
        Click({0.2f, 0.1f});
        // At least one, since a gesture may run into the bad count more than once during the
        // click.
        EXPECT_GE(log().Count(engine::LogType::Error), 1);
        ASSERT_EQ(Dezera2R::GetListCount(), 1);
        // One object with the full 2 by 2 area rules out a hole, a merge and a new shape alike.
        EXPECT_NEAR(TotalArea(), 4.0, 1e-6);
    }
}

TEST_F(ClickGesturesTest, ClickGestureSettingsTravelWithAClone) {
    // At least one field is changed in each of the five settings objects, so a clone that skipped
    // one of them would fail its check.
    Dezera2RController* c = NewController(Dezera2RController::SliceType::Create);
    c->pointControllerObject.sliceRotation = Dezera2RPointControllerObject::SliceRotation::Horizontal;
    c->polygonControllerObject.slicePolygonDestroy = false;
    c->explodeControllerObject.addForceAmount = 7.0f;
    c->createControllerObject.createType = CreateType::Polygon;
    c->createControllerObject.material = std::make_shared<engine::Material>();
    c->mergerPolygonControllerObject.circleSegments = 12;
    auto* copy = engine::GameObject::Instantiate(c->gameObject())->GetComponent<Dezera2RController>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pointControllerObject.sliceRotation,
              Dezera2RPointControllerObject::SliceRotation::Horizontal);
    EXPECT_FALSE(copy->polygonControllerObject.slicePolygonDestroy);
    EXPECT_EQ(copy->explodeControllerObject.addForceAmount, 7.0f);
    EXPECT_EQ(copy->createControllerObject.createType, CreateType::Polygon);
    // Compares the pointers, so the clone must refer to the very same material and not to an equal
    // copy.
    EXPECT_EQ(copy->createControllerObject.material, c->createControllerObject.material);
    EXPECT_EQ(copy->mergerPolygonControllerObject.circleSegments, 12);
}

}  // namespace
}  // namespace slicing_tests
