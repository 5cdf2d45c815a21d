// Built-in shapes and the outlines read from box, circle, capsule and edge
// colliders: point counts from the single-precision angle sums, corners,
// orientation, offsets and bad segment counts.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using engine::Vector2;

namespace {

// Builds outlines through Polygon2D's factory functions, from shape types, colliders, a rectangle
// and a camera, and checks point count, order, bounds and failure results. The bad inputs tried
// here give a polygon with no points, not a null pointer, and several also log an error. Circles
// and capsules take their default point count from the static defaultCircleSegments, which some
// tests change and TearDown resets for the next. Orientation differs by source: circles, capsules,
// regular shapes and rectangles run counter-clockwise, boxes clockwise.
class ShapesTest : public test_support::EngineTest {
protected:
    void TearDown() override {
        Polygon2D::defaultCircleSegments = 25;
        test_support::EngineTest::TearDown();
    }
    // Makes a new object for each collider, so scaling one capsule's transform in a loop does not
    // carry over to the next.
    template <class C>
    C* Collider(const Vector2& offset = {0.0f, 0.0f}) {
        auto* c = engine::GameObject::Create("shape")->AddComponent<C>();
        c->SetOffset(offset);
        return c;
    }
};

double AngleDeg(const Vector2D& p) {
    return std::atan2(p.y, p.x) * 180.0 / M_PI;
}

engine::Rect Bounds(const Polygon2D& p) {
    return p.GetBounds();
}

}  // namespace

TEST_F(ShapesTest, DefaultCircleHasTwentySixPointsTheLastNextToTheFirst) {
    auto* circle = Collider<engine::CircleCollider2D>();
    circle->SetRadius(1.0f);
    for (const Polygon2DPtr& poly : {Polygon2D::CreateFromCircleCollider(*circle),
                                     Polygon2D::Create(Polygon2D::PolygonType::Circle, 1.0f)}) {
        ASSERT_EQ(poly->points->size(), 26u);
        // 25 summed steps end just short of a full turn, so one more point is placed almost on top
        // of the first. The lower bound shows that the two are close but not equal.
        const double gap = Vector2D::Distance(*poly->points->front(), *poly->points->back());
        EXPECT_GT(gap, 1e-7);
        EXPECT_LT(gap, 5e-6);
        EXPECT_FALSE(poly->IsClockwise());
        EXPECT_TRUE(poly->holes->empty());
    }
}

TEST_F(ShapesTest, CircleColliderWithRequestedCountAndOffset) {
    auto* circle = Collider<engine::CircleCollider2D>({2.0f, -1.0f});
    circle->SetRadius(0.5f);
    const Polygon2DPtr poly = Polygon2D::CreateFromCircleCollider(*circle, 8);
    ASSERT_EQ(poly->points->size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const Vector2D& p = *(*poly->points)[i];
        const Vector2D local(p.x - 2.0, p.y + 1.0);
        EXPECT_NEAR(Vector2D::Distance(local, Vector2D(0, 0)), 0.5, 1e-6);
        // remainder brings the difference into -180 to 180: point 5 is expected at 225 and reads
        // as -135, a difference of -360 that becomes 0.
        EXPECT_NEAR(std::remainder(AngleDeg(local) - 45.0 * static_cast<double>(i), 360.0), 0.0, 1e-4) << i;
    }
}

TEST_F(ShapesTest, DefaultSegmentCountIsASetting) {
    Polygon2D::defaultCircleSegments = 8;
    EXPECT_EQ(Polygon2D::Create(Polygon2D::PolygonType::Circle, 1.0f)->points->size(), 8u);
    auto* circle = Collider<engine::CircleCollider2D>();
    // A requested count of 0 or less falls back to the default, here 8.
    EXPECT_EQ(Polygon2D::CreateFromCircleCollider(*circle, 0)->points->size(), 8u);
    EXPECT_EQ(Polygon2D::CreateFromCircleCollider(*circle, -3)->points->size(), 8u);
}

TEST_F(ShapesTest, UnusableSegmentCountsGiveAnErrorAndStop) {
    auto* circle = Collider<engine::CircleCollider2D>();
    auto* capsule = Collider<engine::CapsuleCollider2D>();
    for (int bad : {0, -4}) {
        // Now the default itself is unusable, so there is nothing to fall back on. Each of the
        // three calls logs one error, which makes the 3 below, and returns an empty polygon.
        Polygon2D::defaultCircleSegments = bad;
        log().Clear();
        EXPECT_TRUE(Polygon2D::Create(Polygon2D::PolygonType::Circle, 1.0f)->points->empty());
        EXPECT_TRUE(Polygon2D::CreateFromCircleCollider(*circle)->points->empty());
        EXPECT_TRUE(Polygon2D::CreateFromCapsuleCollider(*capsule)->points->empty());
        EXPECT_EQ(log().Count(engine::LogType::Error), 3) << bad;
    }
}

TEST_F(ShapesTest, RegularShapes) {
    struct Case {
        Polygon2D::PolygonType type;
        size_t count;
        double firstAngle;
    };
    // The angle fixes where each outline starts: the square at its lower left corner (-2, -2), the
    // pentagon at the top, the hexagon and nonagon one degree past the x axis.
    const Case cases[] = {
        {Polygon2D::PolygonType::Square, 4, -135.0},
        {Polygon2D::PolygonType::Pentagon, 5, 90.0},
        {Polygon2D::PolygonType::Hexagon, 6, 1.0},
        {Polygon2D::PolygonType::Nonagon, 9, 1.0},
    };
    for (const Case& c : cases) {
        const Polygon2DPtr poly = Polygon2D::Create(c.type, 2.0f);
        ASSERT_EQ(poly->points->size(), c.count) << static_cast<int>(c.type);
        EXPECT_NEAR(AngleDeg(*poly->points->front()), c.firstAngle, 1e-4) << static_cast<int>(c.type);
        EXPECT_FALSE(poly->IsClockwise()) << static_cast<int>(c.type);
        for (const Vector2DPtr& p : *poly->points) {
            const double r = Vector2D::Distance(*p, Vector2D(0, 0));
            // The size is the square's half side but the other shapes' radius, so the square's
            // corners lie at 2 * sqrt(2), about 2.83.
            EXPECT_NEAR(r, c.type == Polygon2D::PolygonType::Square ? 2.0 * std::sqrt(2.0) : 2.0, 1e-5);
        }
    }
    // Corners 60 and 40 degrees apart.
    const Polygon2DPtr hex = Polygon2D::Create(Polygon2D::PolygonType::Hexagon, 1.0f);
    EXPECT_NEAR(AngleDeg(*(*hex->points)[1]), 61.0, 1e-4);
    const Polygon2DPtr non = Polygon2D::Create(Polygon2D::PolygonType::Nonagon, 1.0f);
    // The ninth corner is at 1 + 8 * 40 = 321 degrees, which atan2 reports as -39.
    EXPECT_NEAR(AngleDeg(*non->points->back()), 321.0 - 360.0, 1e-4);
    EXPECT_TRUE(Polygon2D::Create(static_cast<Polygon2D::PolygonType>(9), 1.0f)->points->empty());
}

TEST_F(ShapesTest, RectAndCameraView) {
    const Polygon2DPtr rect = Polygon2D::CreateFromRect({3.0f, 1.0f});
    // The arguments act as half extents: (2 * 3) * (2 * 1) = 12.
    EXPECT_DOUBLE_EQ(rect->GetArea(), 12.0);
    EXPECT_FALSE(rect->IsClockwise());

    // No camera: an error and an empty polygon.
    EXPECT_TRUE(Polygon2D::CreateFromCamera(nullptr)->points->empty());
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);

    // The screen size is shared state, so it is saved here and put back before the checks.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::Screen::SetSize(300, 600);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 4.0f;
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    other->orthographicSize = 1.0f;
    // 300 / 600 gives an aspect of 0.5; with the tagged camera's size of 4 as half the height, the
    // view is 8 high and 4 wide. The camera passed in has size 1 and would give 2 high and 1 wide,
    // so the numbers tell the two apart.
    const engine::Rect view = Bounds(*Polygon2D::CreateFromCamera(other));  // the main camera's view
    engine::Screen::SetSize(w, h);
    EXPECT_FLOAT_EQ(view.x, -2.0f);
    EXPECT_FLOAT_EQ(view.y, -4.0f);
    EXPECT_FLOAT_EQ(view.width, 4.0f);
    EXPECT_FLOAT_EQ(view.height, 8.0f);
}

TEST_F(ShapesTest, ShadowIsTheHullOfTheShapeAndItsPushedCopy) {
    const Polygon2DPtr square = Polygon2D::Create(Polygon2D::PolygonType::Square, 1.0f);
    // A push of sqrt(2) at 45 degrees moves the square by (1, 1). The hull spans 3 by 3 and lacks
    // two corner triangles of 0.5 each: 9 - 1 = 8, with 6 corners.
    const Polygon2DPtr shadow =
        Polygon2D::GenerateShadow(*square, static_cast<float>(M_PI / 4), std::sqrt(2.0f));
    EXPECT_EQ(shadow->points->size(), 6u);
    const engine::Rect b = Bounds(*shadow);
    EXPECT_NEAR(b.x, -1.0, 1e-5);
    EXPECT_NEAR(b.width, 3.0, 1e-5);
    EXPECT_NEAR(b.height, 3.0, 1e-5);
    EXPECT_NEAR(shadow->GetArea(), 8.0, 1e-4);
    EXPECT_EQ(square->points->size(), 4u);  // the input is left alone

    const Polygon2DPtr dot = test_support::MakePolygon({{0, 0}});
    EXPECT_TRUE(Polygon2D::GenerateShadow(*dot, 0.0f, 1.0f)->points->empty());
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST_F(ShapesTest, BoxOutlineRunsClockwiseAroundTheOffset) {
    auto* box = Collider<engine::BoxCollider2D>({1.0f, 2.0f});
    box->SetSize({2.0f, 4.0f});
    const Polygon2DPtr poly = Polygon2D::CreateFromBoxCollider(*box);
    // Offset (1, 2) plus and minus half the size (2, 4), starting at the lower left corner and
    // going up first.
    const test_support::Ring expected = {{0, 0}, {0, 4}, {2, 4}, {2, 0}};
    ASSERT_EQ(poly->points->size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ((*poly->points)[i]->x, expected[i].first);
        EXPECT_DOUBLE_EQ((*poly->points)[i]->y, expected[i].second);
    }
    EXPECT_TRUE(poly->IsClockwise());
}

TEST_F(ShapesTest, CapsuleHalvesAndScale) {
    struct Case {
        engine::CapsuleDirection2D direction;
        Vector2 size;
        engine::Vector3 scale;
        engine::Rect bounds;  // around the offset (1, 1); the steps miss the extremes by < 0.01
    };
    // In the second case the ends' centres sit 3 / 2 - 0.5 = 1 from the middle, unscaled, while
    // the radius becomes 0.5 * 2 / 1 = 1. The half height is 1 + 1 = 2, so y runs from 1 - 2 = -1
    // to 3. In the horizontal case the scale of 2 changes nothing.
    const Case cases[] = {
        {engine::CapsuleDirection2D::Vertical, {1.0f, 3.0f}, {1, 1, 1}, {0.5f, -0.5f, 1.0f, 3.0f}},
        // The vertical radius follows x / y of the scale.
        {engine::CapsuleDirection2D::Vertical, {1.0f, 3.0f}, {2, 1, 1}, {0.0f, -1.0f, 2.0f, 4.0f}},
        // Wider than tall: no straight part.
        {engine::CapsuleDirection2D::Vertical, {2.0f, 1.0f}, {1, 1, 1}, {0.0f, 0.0f, 2.0f, 2.0f}},
        {engine::CapsuleDirection2D::Horizontal, {3.0f, 1.0f}, {2, 1, 1}, {-0.5f, 0.5f, 3.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        auto* capsule = Collider<engine::CapsuleCollider2D>({1.0f, 1.0f});
        capsule->SetSize(c.size);
        capsule->SetDirection(c.direction);
        capsule->transform()->SetLocalScale(c.scale);
        const Polygon2DPtr poly = Polygon2D::CreateFromCapsuleCollider(*capsule);
        ASSERT_EQ(poly->points->size(), 26u);
        EXPECT_FALSE(poly->IsClockwise());
        const engine::Rect b = Bounds(*poly);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-2);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-2);
        EXPECT_NEAR(b.width, c.bounds.width, 2e-2);
        EXPECT_NEAR(b.height, c.bounds.height, 2e-2);
    }
    // Vertical: 13 points on the upper end, starting at 0 degrees.
    auto* capsule = Collider<engine::CapsuleCollider2D>();
    capsule->SetSize({1.0f, 3.0f});
    const Polygon2DPtr poly = Polygon2D::CreateFromCapsuleCollider(*capsule);
    // The upper end's centre is at y = 1, so its 13 points stay at or above that height and the
    // other 13 lie below; the 1e-6 allows for rounding at the ends of the arc.
    for (size_t i = 0; i < 26; ++i) EXPECT_EQ((*poly->points)[i]->y >= 1.0 - 1e-6, i < 13) << i;
    EXPECT_NEAR((*poly->points)[0]->x, 0.5, 1e-6);
    EXPECT_NEAR((*poly->points)[0]->y, 1.0, 1e-6);
}

TEST_F(ShapesTest, EdgeOutlineKeepsThePointsPlusOffset) {
    auto* edge = Collider<engine::EdgeCollider2D>({0.5f, 0.0f});
    edge->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    const Polygon2DPtr poly = Polygon2D::CreateFromEdgeCollider(edge);
    // The outline gets no closing point: three points in, three out.
    ASSERT_EQ(poly->points->size(), 3u);
    EXPECT_DOUBLE_EQ((*poly->points)[2]->x, 1.5);
    EXPECT_DOUBLE_EQ((*poly->points)[2]->y, 1.0);
    EXPECT_TRUE(Polygon2D::CreateFromEdgeCollider(nullptr)->points->empty());
}
