// Polygons with holes: orientation, area, containment, sharing and spaces.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using test_support::MakePoints;
using test_support::MakePolygon;
using test_support::Ring;

namespace {

// Exercises a polygon made of a shared outline list and a shared list of holes, where a hole is
// itself a polygon and may carry islands. The expected values are worked out by hand on small
// squares and triangles. Two questions recur: whether a result shares lists and points with its
// source, and whether holes take part. Area and containment count them, bounds ignore them, and
// rotation and scaling drop them.
class Polygon2DTest : public test_support::EngineTest {};

const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // counter-clockwise

// The ring is taken by value, so the caller's constant keeps its order.
Ring Reversed(Ring ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

}  // namespace

TEST_F(Polygon2DTest, NormalizeMakesTheOutlineClockwise) {
    Polygon2DPtr square = MakePolygon(kSquare);
    EXPECT_FALSE(square->IsClockwise());
    EXPECT_DOUBLE_EQ(square->GetArea(), 4.0);
    // This copies the list but not the points, so the pointers can still be compared after
    // Normalize has reordered the original.
    const PointList before = *square->points;
    square->Normalize();
    EXPECT_TRUE(square->IsClockwise());
    EXPECT_EQ(*square->points, (PointList{before[3], before[2], before[1], before[0]}));
}

TEST_F(Polygon2DTest, AreaLessHolesWhateverTheWinding) {
    // The hole is 1 by 1, so the answer is 4 - 1 = 3 for all four pairs of windings. Adding signed
    // areas would give 5 in size where both rings turn the same way.
    const Ring hole = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    for (const Ring& outline : {kSquare, Reversed(kSquare)})
        for (const Ring& h : {hole, Reversed(hole)})
            EXPECT_DOUBLE_EQ(MakePolygon(outline, {h})->GetArea(), 3.0);
}

TEST_F(Polygon2DTest, DegenerateOutlines) {
    // Two points enclose nothing. An area of 0 counts as not clockwise, so Normalize still
    // reverses the list and the first point ends up last.
    Polygon2DPtr two = MakePolygon({{0, 0}, {1, 1}});
    EXPECT_EQ(two->GetArea(), 0.0);
    EXPECT_FALSE(two->IsClockwise());
    const Vector2DPtr first = two->points->front();
    two->Normalize();
    EXPECT_EQ(two->points->back(), first);

    // An empty outline has no area and no orientation; nothing breaks.
    Polygon2D empty;
    EXPECT_EQ(empty.GetArea(), 0.0);
    EXPECT_FALSE(empty.IsClockwise());
    empty.Normalize();
    EXPECT_FALSE(empty.PointInPoly(Vector2D(0, 0)));
}

TEST_F(Polygon2DTest, HolesAndIslandsInContainment) {
    // A hole with an island in it.
    Polygon2DPtr polygon =
        MakePolygon({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}, {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}});
    // An island of 2 by 2 in a hole of 4 by 4 in an outline of 8 by 8. Containment alternates with
    // depth: (3, 3) is in the polygon, (1.5, 1.5) is in the hole, and (0, 0) is on the island and
    // so in the polygon again.
    polygon->holes->front()->AddHole(MakePolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
    EXPECT_TRUE(polygon->PointInPoly(Vector2D(3, 3)));
    EXPECT_FALSE(polygon->PointInPoly(Vector2D(1.5, 1.5)));
    EXPECT_TRUE(polygon->PointInPoly(Vector2D(0, 0)));
    EXPECT_EQ(polygon->PointInHole(Vector2D(1.5, 1.5)), polygon->holes->front());
    EXPECT_EQ(polygon->PointInHole(Vector2D(0, 0)), nullptr);

    // Lying wholly in a hole counts as inside; crossing a hole does not.
    EXPECT_TRUE(polygon->PolyInPoly(*MakePolygon({{1.2, 1.2}, {1.8, 1.2}, {1.8, 1.8}})));
    // This triangle starts in the hole at (1.5, 1.5) and ends outside it at (3, 3), so it crosses
    // the hole's edge.
    EXPECT_FALSE(polygon->PolyInPoly(*MakePolygon({{1.5, 1.5}, {3, 1.5}, {3, 3}})));
    EXPECT_FALSE(polygon->PolyInPoly(*MakePolygon({{3, 3}, {5, 3}, {5, 5}})));
    EXPECT_TRUE(polygon->PolyInPoly(*MakePolygon({{3, 3}, {3.5, 3}, {3.5, 3.5}})));
}

TEST_F(Polygon2DTest, CrossingsOutlineFirstThenHoles) {
    Polygon2DPtr polygon =
        MakePolygon({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}},
                    {{{-2, -1}, {-1, -1}, {-1, 1}, {-2, 1}}, {{1, 2}, {2, 2}, {2, 3}, {1, 3}}});
    // The line y = 0 cuts the outline at -4 and 4 and the first hole at -2 and -1; the second hole
    // spans y = 2 to 3 and is not met. The order follows the rings and their edges, not the
    // distance along the line.
    const PointList crossings = polygon->GetListLineIntersectPoly(Segment(-5, 0, 5, 0));
    ASSERT_EQ(crossings.size(), 4u);
    EXPECT_EQ(crossings[0]->x, -4.0);  // closing edge of the outline first
    EXPECT_EQ(crossings[1]->x, 4.0);
    EXPECT_EQ(crossings[2]->x, -2.0);
    EXPECT_EQ(crossings[3]->x, -1.0);
    EXPECT_EQ(polygon->LineIntersectHoles(Segment(-5, 0, 5, 0)), PolygonList{polygon->holes->at(0)});
    // The first leg enters the second hole through its lower edge at (1.2, 2). The second leg
    // leaves it at y = 3 and crosses the outline at y = 4.
    PointListPtr path = MakePoints({{0, 0}, {1.5, 2.5}, {1.5, 5}});
    EXPECT_EQ(polygon->GetListSliceIntersectHoles(*path), PolygonList{polygon->holes->at(1)});
    EXPECT_TRUE(polygon->SliceIntersectPoly(*path));
    // This path stays inside without touching an edge, and lying inside is not an intersection.
    EXPECT_FALSE(polygon->SliceIntersectPoly(*MakePoints({{0, 0}, {0.5, 0.5}})));
}

TEST_F(Polygon2DTest, ListsAreSharedWhereTheyAreAdopted) {
    PointListPtr points = MakePoints(kSquare);
    // The constructor adopts the caller's list, so the fifth point added through the polygon also
    // appears in points.
    Polygon2D adopted(points);
    adopted.AddPoint(5.0f, 5.0f);
    EXPECT_EQ(points->size(), 5u);

    const Polygon2D copy(adopted);
    // A copy has its own list over the same point objects: adding a point to one leaves the other
    // alone, but moving a shared point moves it in both.
    EXPECT_NE(copy.points, adopted.points);
    EXPECT_EQ(copy.points->front(), adopted.points->front());

    Polygon2DPtr p = MakePolygon(kSquare, {{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}}});
    Polygon2DPtr q = p->ToOffset(Vector2D(10, 0));
    // ToOffset shifts p as well as its result: -1 + 10 = 9 in the outline and -0.5 + 10 = 9.5 in
    // the hole. Afterwards p no longer stands for the unmoved polygon.
    EXPECT_EQ(p->points->front()->x, 9.0);
    EXPECT_EQ(p->holes->front()->points->front()->x, 9.5);
    q->AddPoint(engine::Vector2(0.0f, 0.0f));
    // The result shares p's outline list, so the point added through q is the fifth in p; the hole
    // polygons are separate objects.
    EXPECT_EQ(p->points->size(), 5u);
    EXPECT_NE(q->holes->front(), p->holes->front());
}

TEST_F(Polygon2DTest, RotationAndScaleDropHolesInSinglePrecision) {
    Polygon2DPtr p =
        MakePolygon({{1.1, 0.3}, {2.7, 0.4}, {2.2, 1.9}}, {{{1.8, 0.8}, {2.0, 0.8}, {2.0, 1.0}}});
    Polygon2DPtr turned = p->ToRotation(static_cast<float>(2.0 * M_PI));
    EXPECT_TRUE(turned->holes->empty());
    bool anyDiffers = false;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(turned->points->at(i)->x, p->points->at(i)->x, 1e-5);
        EXPECT_NEAR(turned->points->at(i)->y, p->points->at(i)->y, 1e-5);
        anyDiffers |= turned->points->at(i)->x != p->points->at(i)->x;
    }
    // A difference is required and not just allowed: the narrowed angle is not exactly a full turn
    // and the coordinates pass through floats, so callers cannot count on getting the input back.
    EXPECT_TRUE(anyDiffers);

    // Seen from the centre (1, 0) the first point is at (0.1, 0.3). A quarter turn makes it (-0.3,
    // 0.1), and adding the centre gives (0.7, 0.1).
    Polygon2DPtr quarter = p->ToRotation(static_cast<float>(M_PI / 2), Vector2D(1, 0));
    EXPECT_NEAR(quarter->points->at(0)->x, 0.7, 1e-5);
    EXPECT_NEAR(quarter->points->at(0)->y, 0.1, 1e-5);

    Polygon2DPtr scaled = p->ToScale(engine::Vector2(2.0f, 3.0f), Vector2D(1, 0));
    EXPECT_TRUE(scaled->holes->empty());
    EXPECT_NEAR(scaled->points->at(1)->x, 1 + 2 * 1.7, 1e-5);
    EXPECT_NEAR(scaled->points->at(1)->y, 3 * 0.4, 1e-5);
}

TEST_F(Polygon2DTest, WorldAndLocalSpaceKeepNestedHoles) {
    engine::GameObject* object = engine::GameObject::Create("shape");
    object->transform()->SetPosition({5.0f, -3.0f, 0.0f});
    object->transform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    object->transform()->SetLocalScale({1.5f, 0.5f, 1.0f});

    Polygon2DPtr p =
        MakePolygon({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}, {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}});
    // The island sits two levels down, so a conversion that stopped at the first level of holes
    // would lose it.
    p->holes->front()->AddHole(MakePolygon({{-1, -1}, {1, -1}, {1, 1}}));
    Polygon2DPtr world = p->ToWorldSpace(*object->transform());
    ASSERT_EQ(world->holes->size(), 1u);
    ASSERT_EQ(world->holes->front()->holes->size(), 1u);
    // Shifting and turning keep areas; the scale multiplies them by 1.5 * 0.5 = 0.75, for holes as
    // for the outline.
    EXPECT_NEAR(world->GetArea(), p->GetArea() * 0.75, 1e-3);

    Polygon2DPtr back = world->ToLocalSpace(*object->transform());
    const Vector2D& island = *back->holes->front()->holes->front()->points->at(2);
    EXPECT_NEAR(island.x, 1.0, 1e-5);
    EXPECT_NEAR(island.y, 1.0, 1e-5);
}

TEST_F(Polygon2DTest, BoundsOfTheOutlineOnly) {
    // The hole lies outside the outline on purpose: if it counted, the bounds would reach to 11.
    Polygon2DPtr p = MakePolygon({{0, 0}, {4, 0}, {4, 2}}, {{{10, 10}, {11, 10}, {11, 11}}});
    const engine::Rect b = p->GetBounds();
    EXPECT_EQ(b, (engine::Rect{0, 0, 4, 2}));
}
