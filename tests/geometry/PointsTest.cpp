// Points, segments, point-list walks and the stopwatch.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "geometry/TimerHelper.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using test_support::MakePoints;

namespace {

// Checks points, two-point segments, walks along point lists and the timer against small figures
// worked by hand. Two kinds of equality are kept apart: EXPECT_EQ on pointers asks for the very
// same shared point object, while ExpectAt compares coordinates within 1e-12, which suits points
// computed at a crossing. Expected lists are therefore built from the input list's own pointers.
// The engine's vectors hold floats, so the tests that go through them expect precision to be lost.
class PointsTest : public test_support::EngineTest {};

// Each call makes two new point objects, so a segment's ends are never identical to a list's
// points, even where the coordinates agree.
Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

void ExpectAt(const Vector2DPtr& p, double x, double y) {
    // A null point ends this helper before the dereference, but not the calling test, which
    // carries on.
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, x, 1e-12);
    EXPECT_NEAR(p->y, y, 1e-12);
}

}  // namespace

TEST_F(PointsTest, SamePointMeansSameObject) {
    PointListPtr list = MakePoints({{0, 0}, {1, 0}, {2, 0}});
    // A new point with the coordinates of the second entry is not found, because the search goes
    // by identity; a point that is not found gives an empty list.
    EXPECT_TRUE(Vector2DList::GetListStartingPoint(*list, std::make_shared<Vector2D>(1, 0)).empty());
    EXPECT_EQ(Vector2DList::GetListStartingPoint(*list, list->front()), *list);
    EXPECT_EQ(Vector2DList::GetListStartingPoint(*list, list->at(1)),
              (PointList{list->at(1), list->at(2), list->at(0)}));
}

TEST_F(PointsTest, PairListsReferToTheListsPoints) {
    PointListPtr one = MakePoints({{1, 1}});
    // Connected, a single point is its own predecessor and is paired with itself.
    const auto connected = Pair2D::GetList(*one, true);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0].A, connected[0].B);
    EXPECT_TRUE(Pair2D::GetList(*one, false).empty());
    EXPECT_TRUE(Pair2D::GetList(PointList{}, true).empty());

    PointListPtr three = MakePoints({{0, 0}, {1, 0}, {2, 0}});
    // Pair i runs from point i-1 to point i, so the closing pair (2, 0) comes first and pair 2
    // starts at point 1.
    const auto ring = Pair2D::GetList(*three, true);
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_EQ(ring[0].A, three->at(2));
    EXPECT_EQ(ring[0].B, three->at(0));
    EXPECT_EQ(ring[2].A, three->at(1));
    EXPECT_EQ(Pair2D::GetList(*three, false).size(), 2u);
    const Pair2D zero = Pair2D::Zero();
    // The ends have to be separate objects, or moving one would move the other.
    EXPECT_NE(zero.A, zero.B);
}

TEST_F(PointsTest, AnglesAndPushes) {
    const Vector2D a(3, 4);
    EXPECT_EQ(Vector2D::Atan2(a, a), 0.0);
    EXPECT_DOUBLE_EQ(Vector2D::Atan2(Vector2D(0, 1), Vector2D(0, 0)), M_PI / 2);
    EXPECT_DOUBLE_EQ(Vector2D::Atan2(engine::Vector2(0, 0), engine::Vector2(1, 0)), M_PI);
    EXPECT_DOUBLE_EQ(Vector2D::Distance(Vector2D(0, 0), a), 5.0);

    Vector2D back(0, 0);
    // The angle comes first, then the distance; a negative distance moves backwards, here from x =
    // 0 to -2.
    back.Push(0.0, -2.0);
    EXPECT_DOUBLE_EQ(back.x, -2.0);
    Vector2D plain(1, 1), scaled(1, 1);
    plain.Push(0.7, 3.0);
    scaled.Push(0.7, 3.0, engine::Vector2(1.0f, 1.0f));
    // Exact equality: a scale of one must not change even the last digit.
    EXPECT_EQ(plain.x, scaled.x);
    EXPECT_EQ(plain.y, scaled.y);
    Vector2D stretched(0, 0);
    // Before scaling, sqrt(2) at 45 degrees is (1, 1), so each axis shows its own factor, 2 and 3.
    stretched.Push(M_PI / 4, std::sqrt(2.0), engine::Vector2(2.0f, 3.0f));
    EXPECT_NEAR(stretched.x, 2.0, 1e-12);
    EXPECT_NEAR(stretched.y, 3.0, 1e-12);

    ExpectAt(Vector2D::RotToVec(M_PI / 2), std::cos(M_PI / 2), 1.0);
    EXPECT_DOUBLE_EQ(Vector2D::VecToRot(engine::Vector2(-1, 0)), M_PI);
    const Vector2D sum = Vector2D(1, 2) + Vector2D(3, 4);
    EXPECT_EQ(sum.x, 4.0);
    EXPECT_EQ(sum.y, 6.0);
}

TEST_F(PointsTest, Atan2TakesTheWayFromBToAInEveryForm) {
    struct Case {
        const char* name;
        double ax, ay, bx, by;
        double angle;        // of the double forms
        double singleAngle;  // of the engine-vector form
    };
    // In the last case the x difference is 2^24 + 1 in double, a little more than the y difference
    // of 2^24. In float it rounds to 2^24, both differences are equal and the angle becomes pi/4.
    // That is why a case carries two expected angles.
    const double big = 16777216.0;  // 2^24: big + 1 is no float
    const std::vector<Case> cases = {
        {"same point", 3, 4, 3, 4, 0.0, 0.0},
        {"straight up", 0, 1, 0, 0, M_PI / 2, M_PI / 2},
        {"towards -x", 0, 0, 1, 0, M_PI, M_PI},
        {"down and left", -1, -1, 0, 0, -3 * M_PI / 4, -3 * M_PI / 4},
        {"from b to a, not a to b", 2, 0, 0, 2, -M_PI / 4, -M_PI / 4},
        {"difference beyond a float", big, big, -1, 0, std::atan2(big, big + 1), M_PI / 4},
    };
    for (const Case& c : cases) {
        const double four = Vector2D::Atan2(c.ax, c.ay, c.bx, c.by);
        EXPECT_DOUBLE_EQ(four, c.angle) << c.name;
        EXPECT_EQ(Vector2D::Atan2(Vector2D(c.ax, c.ay), Vector2D(c.bx, c.by)), four) << c.name;
        const engine::Vector2 a(static_cast<float>(c.ax), static_cast<float>(c.ay));
        const engine::Vector2 b(static_cast<float>(c.bx), static_cast<float>(c.by));
        EXPECT_DOUBLE_EQ(Vector2D::Atan2(a, b), c.singleAngle) << c.name;
    }
}

TEST_F(PointsTest, EngineVectorsKeepOnlySinglePrecision) {
    const Vector2D p(0.1, 1e-10 + 1.0);
    const engine::Vector2 v = p.ToVector2();
    EXPECT_NE(static_cast<double>(v.x), p.x);
    // Widening a float is exact, so what comes back is the value of 0.1f and not the double 0.1.
    EXPECT_EQ(Vector2D(v).x, static_cast<double>(0.1f));
    EXPECT_EQ(p.ToVector3(5.0f).z, 5.0f);
}

TEST_F(PointsTest, TransformsGoThroughTheEngineInSinglePrecision) {
    engine::GameObject* object = engine::GameObject::Create("frame");
    engine::Transform& transform = *object->transform();
    transform.SetPosition({10.0f, 20.0f, 0.0f});
    transform.SetEulerAngles({0.0f, 0.0f, 90.0f});
    transform.SetLocalScale({2.0f, 2.0f, 1.0f});

    PointListPtr local = MakePoints({{1, 0}, {0.1, 0.3}});
    const PointList world = Vector2DList::PointsToWorldSpace(transform, *local);
    ASSERT_EQ(world.size(), 2u);
    // (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and shifted by (10, 20) to (10,
    // 22).
    EXPECT_NEAR(world[0]->x, 10.0, 1e-5);
    EXPECT_NEAR(world[0]->y, 22.0, 1e-5);
    const Vector2DPtr back = world[1]->InverseTransformPoint(transform);
    EXPECT_NEAR(back->x, 0.1, 1e-5);
    EXPECT_NEAR(back->y, 0.3, 1e-5);
    EXPECT_NE(back->x, 0.1);  // single precision on the way
}

TEST_F(PointsTest, WalkFromTheOnlyCrossingClosesOnACopyOfIt) {
    // Counter-clockwise square; edge i runs from p[i-1] to p[i].
    PointListPtr square = MakePoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // The segment meets only the right-hand edge, from p[1] to p[2], at (1, 0). The walk holds
    // that crossing, the four corners from p[2] round to p[1], and the crossing again: 1 + 4 + 1 =
    // 6.
    const PointList walk = Vector2DList::GetListStartingIntersectLine(*square, Segment(0, 0, 2, 0));
    ASSERT_EQ(walk.size(), 6u);
    ExpectAt(walk[0], 1, 0);
    EXPECT_EQ(walk[1], square->at(2));
    EXPECT_EQ(walk[2], square->at(3));
    EXPECT_EQ(walk[3], square->at(0));
    EXPECT_EQ(walk[4], square->at(1));
    ExpectAt(walk[5], 1, 0);
    EXPECT_NE(walk[0], walk[5]);

    // Without a crossing, or without points, the walk is empty.
    EXPECT_TRUE(Vector2DList::GetListStartingIntersectLine(*square, Segment(5, 5, 6, 6)).empty());
    EXPECT_TRUE(Vector2DList::GetListStartingIntersectLine(PointList{}, Segment(5, 5, 6, 6)).empty());
}

TEST_F(PointsTest, WalkWithTwoCrossingsAppendsTheLaterOneAgainAtTheEnd) {
    PointListPtr square = MakePoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // The closing edge from p[3] to p[0] is edge 0, so the crossing at (-1, 0) starts the walk.
    // Entries 0 to 6 already form the closed loop; (1, 0) then follows once more as the eighth, so
    // the last entry is not the starting place here.
    const PointList walk = Vector2DList::GetListStartingIntersectLine(*square, Segment(-2, 0, 2, 0));
    ASSERT_EQ(walk.size(), 8u);
    ExpectAt(walk[0], -1, 0);
    EXPECT_EQ(walk[1], square->at(0));
    EXPECT_EQ(walk[2], square->at(1));
    ExpectAt(walk[3], 1, 0);
    EXPECT_EQ(walk[4], square->at(2));
    EXPECT_EQ(walk[5], square->at(3));
    ExpectAt(walk[6], -1, 0);
    ExpectAt(walk[7], 1, 0);
}

TEST_F(PointsTest, WalkAgainstAPathUsesItsEarliestCrossing) {
    PointListPtr square = MakePoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    PointListPtr path = MakePoints({{-2, 0}, {0, 0}});
    const PointList walk = Vector2DList::GetListStartingIntersectSlice(*square, *path);
    ASSERT_EQ(walk.size(), 6u);
    ExpectAt(walk[0], -1, 0);
    EXPECT_EQ(walk[1], square->at(0));
    EXPECT_EQ(walk[4], square->at(3));
    ExpectAt(walk[5], -1, 0);
}

TEST_F(PointsTest, SortedToPointKeepsTiesInOrder) {
    PointListPtr list = MakePoints({{3, 0}, {0, 1}, {1, 0}, {0, -1}, {-2, 0}});
    const PointList sorted = Vector2DList::GetListSortedToPoint(*list, Vector2D(0, 0));
    // The distances are 3, 1, 1, 1 and 2. The three ties keep their input order 1, 2, 3, which an
    // unstable sort would not ensure.
    EXPECT_EQ(sorted, (PointList{list->at(1), list->at(2), list->at(3), list->at(4), list->at(0)}));
    EXPECT_EQ(list->front()->x, 3.0);  // input untouched
}

TEST_F(PointsTest, TimerCountsRealTimeWhileThePlayIsPaused) {
    // At scale 0 scaled time stands still, so only a timer on unscaled time can reach 10 * 0.05 =
    // 0.5 seconds.
    engine::Time::SetTimeScale(0.0f);
    TimerHelper timer = TimerHelper::Create();
    Frames(10, 0.05f);
    EXPECT_NEAR(timer.Get(), 0.5f, 1e-4f);
    EXPECT_NEAR(timer.GetMillisecs(), 500.0f, 0.1f);
    timer.Reset();
    EXPECT_EQ(timer.Get(), 0.0f);
    // The scale is set through a static call and outlives the timer, so it is put back. The checks
    // above are EXPECTs, which do not return, so this line is reached even when one fails.
    engine::Time::SetTimeScale(1.0f);
}
