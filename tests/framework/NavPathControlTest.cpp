// Navigation path control on real navigation meshes: the direct path, the
// legs joined onto the walking areas, the jump test, the fallback with its
// edge push-off, and the waypoint checks.

#include "framework/core/tools/nav/NavPathControl.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace Corvane::test {
namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;
using test_support::NavQuad;
using Points = std::vector<Vector3>;

constexpr int kWalk = 1;     // an area of the walking mask
constexpr int kOffWalk = 3;  // an area outside it

class NavPathControlTest : public test_support::EngineTest {
protected:
    static void Build(const std::vector<engine::NavMeshBuildSource>& sources) {
        ASSERT_TRUE(NavMesh::Build(sources, test_support::NavTestSettings()));
    }
};

void ExpectPoints(const Points& got, const Points& want, float tol = 0.3f) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
        EXPECT_NEAR(got[i].z, want[i].z, tol) << "point " << i;
    }
}

TEST_F(NavPathControlTest, StraightLineOnAWalkingAreaIsTheDirectPath) {
    Build({NavQuad(0, 0, 20, 4, kWalk)});
    const Points path = NavPathControl::FindPath({2, 0, 2}, {18, 0, 2}, 0.5f);
    ExpectPoints(path, {{2, 0, 2}, {18, 0, 2}});
    EXPECT_TRUE(NavPathControl::findPathOnPath.empty());
}

// A start strip [-4, 0] x [-10, 4] and an end strip [20, 24] x [0, 14] off
// the walking areas, joined by the walking corridor [0, 20] x [0, 4].
TEST_F(NavPathControlTest, LegsFromAndToTheWalkingAreasAreJoined) {
    Build({NavQuad(-4, -10, 0, 4, kOffWalk), NavQuad(0, 0, 20, 4, kWalk), NavQuad(20, 0, 24, 14, kOffWalk)});
    struct Case {
        const char* name;
        Vector3 end;
        Points path, fromStart, onPath, toEnd;
    };
    const Vector3 start(-2, 0, -8);
    const std::vector<Case> cases = {
        {"two legs: onto the corridor and along it",
         {18, 0, 2},
         {start, {0, 0, 0}, {18, 0, 2}},
         {start},
         {{0, 0, 0}, {18, 0, 2}},
         {}},
        {"three legs: on, along and off the corridor",
         {22, 0, 12},
         {start, {0, 0, 0}, {20, 0, 4}, {22, 0, 12}},
         {start},
         {{0, 0, 0}, {20, 0, 4}},
         {{22, 0, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Points path = NavPathControl::FindPath(start, c.end, 0.5f);
        ExpectPoints(path, c.path);
        ExpectPoints(NavPathControl::findPathFromStart, c.fromStart);
        ExpectPoints(NavPathControl::findPathOnPath, c.onPath);
        ExpectPoints(NavPathControl::findPathToEnd, c.toEnd);
        ExpectPoints(NavPathControl::findPathPointList, c.path);
        EXPECT_FALSE(log().Contains("Jumpto4"));
    }
}

// The walking floor [0, 10] x [0, 10] and a walking ledge [6, 10] x [0, 10]
// 15 above it. The start lies just beside the floor, the end beside the
// ledge: their snaps point opposite ways and the floor runs clear below.
TEST_F(NavPathControlTest, SharpTurnBackWithAClearRayIsAJump) {
    Build({NavQuad(0, 0, 10, 10, kWalk), NavQuad(6, 0, 10, 10, kWalk, 15)});
    const Points path = NavPathControl::FindPath({-0.5f, 0, 5}, {4.5f, 15, 5}, 0.5f);
    EXPECT_EQ(log().Count("Jumpto4"), 1);
    // The fallback over all areas: the end lies on no area, so no corners,
    // and no leg was built.
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(NavPathControl::findPathOnPath.empty());
}

// Walking ground far away and a zigzag of other area: [160, 164] x [0, 20],
// [164, 184] x [16, 20], [180, 184] x [20, 40].
TEST_F(NavPathControlTest, StartFarFromTheWalkingAreasFallsBackWithEdgePushOff) {
    Build({NavQuad(0, 0, 4, 4, kWalk), NavQuad(160, 0, 164, 20, kOffWalk),
           NavQuad(164, 16, 184, 20, kOffWalk), NavQuad(180, 20, 184, 40, kOffWalk)});
    const Points path = NavPathControl::FindPath({162, 0, 2}, {182, 0, 38}, 0.5f);
    ASSERT_EQ(path.size(), 4u);
    // The first corner and the last two stay; the inner corner moves off the edge.
    ExpectPoints({path[0], path[2], path[3]}, {{162, 0, 2}, {180, 0, 20}, {182, 0, 38}});
    EXPECT_NEAR(glm::distance(path[1], Vector3(164, 0, 16)), 0.5f, 0.3f);
    NavMeshHit edge;
    ASSERT_TRUE(NavMesh::FindClosestEdge(path[1], edge, NavMesh::AllAreas));
    EXPECT_NEAR(edge.distance, 0.5f, 0.05f);
    EXPECT_TRUE(NavPathControl::findPathPointList.empty());
    EXPECT_FALSE(log().Contains("Jumpto4"));
}

TEST_F(NavPathControlTest, PointQueriesFallBackToTheirInput) {
    Build({NavQuad(0, 0, 10, 4, kWalk)});
    EXPECT_FALSE(NavPathControl::IsOnNavMesh({5, 0, 9}, 10));  // 5 away: the reach is 3, not dist
    EXPECT_TRUE(NavPathControl::IsOnNavMesh({5, 0, 6}, 0));
    ExpectPoints({NavPathControl::GetSamplePosition({5, 0, 6}, 3)}, {{5, 0, 4}});
    EXPECT_EQ(NavPathControl::GetSamplePosition({5, 0, 9}, 3), Vector3(5, 0, 9));
    ExpectPoints({NavPathControl::Raycast({2, 0, 2}, {20, 0, 2})}, {{10, 0, 2}});
    EXPECT_EQ(NavPathControl::Raycast({2, 0, 2}, {8, 0, 2}), Vector3(8, 0, 2));
    ExpectPoints({NavPathControl::FindClosestEdge({5, 0, 3})}, {{5, 0, 4}});
    EXPECT_EQ(NavPathControl::FindClosestEdge({5, 0, 30}), Vector3(5, 0, 30));
    // The ray stops at x = 10, whose nearest edge is that same border.
    ExpectPoints({NavPathControl::ThreeCheck({2, 0, 2}, {20, 0, 2})}, {{10, 0, 2}});
}

TEST_F(NavPathControlTest, FindNearestIndexPrefersTheLowestIndexOnTies) {
    struct Case {
        Points list;
        Vector3 target;
        int index;
    };
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {1.5f, 0, 0}, 1},
        {{{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {1.2f, 0, 0}, 2},
        {{{3, 0, 0}}, {0, 0, 0}, 0},
        {{}, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NavPathControl::FindNearestIndex(c.list, c.target), c.index);
}

// Two walking islands: [0, 10] x [0, 4] and [20, 30] x [0, 4].
TEST_F(NavPathControlTest, CheckPathWalksEveryLegButTheLast) {
    Build({NavQuad(0, 0, 10, 4, kWalk), NavQuad(20, 0, 30, 4, kWalk)});
    const Vector3 here(1, 0, 2), a(5, 0, 2), b(9, 0, 2), island(25, 0, 2);
    struct Case {
        const char* name;
        Points path;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"the last point is never reached for", {a, b, island}, true},
        {"a middle point on the island", {a, island, b}, false},
        {"the first leg fails", {island, a}, false},
        {"one point: no leg", {island}, true},
    };
    NavPathControl control;
    for (const Case& c : cases) EXPECT_EQ(control.CheckPath(c.path, here), c.ok) << c.name;

    const std::optional<Points> found = control.FindPathPosition(b, here);
    ASSERT_TRUE(found);
    ExpectPoints(*found, {here, b});
    EXPECT_EQ(control.mPath.corners.size(), 2u);
    EXPECT_FALSE(control.FindPathPosition(island, here));  // partial
    control.ResetInfo();
    EXPECT_TRUE(control.mPath.corners.empty());
}

}  // namespace
}  // namespace Corvane::test
