// The navigation mesh on Recast and Detour: bad sources are refused with a
// log line, the scene's marked meshes build it, and the queries keep to
// their area masks.

#include "engine/nav/NavMesh.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"
#include "tests/support/ResetChecks.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;
using test_support::NavQuad;

class NavMeshTest : public test_support::EngineTest {};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 0.3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(NavMeshTest, BadSourcesLeaveNoMesh) {
    engine::NavMeshBuildSource down = NavQuad(0, 0, 4, 4, 1);
    down.triangles = {0, 1, 2, 0, 2, 3};  // facing down
    engine::NavMeshBuildSource badIndex = NavQuad(0, 0, 4, 4, 1);
    badIndex.triangles[4] = 7;
    struct Case {
        const char* name;
        std::vector<engine::NavMeshBuildSource> sources;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, "no sources"},
        {"area 16", {NavQuad(0, 0, 4, 4, 16)}, "area 16"},
        {"index past the vertices", {badIndex}, "index 7"},
        {"only a ceiling", {down}, "no walkable polygon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(NavMesh::Build({NavQuad(0, 0, 4, 4, 0)}, test_support::NavTestSettings()));
        log().Clear();
        EXPECT_FALSE(NavMesh::Build(c.sources, test_support::NavTestSettings()));
        EXPECT_TRUE(log().Contains(c.error));
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
        EXPECT_FALSE(NavMesh::IsBuilt());
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {3, 0, 3}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    }
}

TEST_F(NavMeshTest, EngineResetDropsTheMesh) {
    test_support::ExpectResetRestores({
        {"navigation mesh", [] { NavMesh::Build({NavQuad(0, 0, 4, 4, 0)}, test_support::NavTestSettings()); },
         [] { return !NavMesh::IsBuilt(); }},
    });
}

// Two walkable meshes of the scene, the second moved 10 along x, and an
// unmarked floor between the far ends: only the marked meshes count, in
// world space, and a marked object without a mesh is reported.
TEST_F(NavMeshTest, SceneBuildTakesTheMarkedMeshesInWorldSpace) {
    auto place = [](const char* name, float x, bool marked) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->SetPosition({x, 0, 0});
        auto mesh = std::make_shared<engine::Mesh>();
        const engine::NavMeshBuildSource quad = NavQuad(0, 0, 10, 4, 0);
        mesh->vertices = quad.vertices;
        mesh->triangles.assign(quad.triangles.begin(), quad.triangles.end());
        g->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        if (marked) g->AddComponent<engine::NavMeshSource>()->area = 1;
        return g;
    };
    place("near", 0, true);
    place("far", 10, true);
    place("unmarked", 20, false);
    engine::GameObject::Create("no mesh")->AddComponent<engine::NavMeshSource>();

    ASSERT_TRUE(NavMesh::BuildFromScene(test_support::NavTestSettings()));
    EXPECT_TRUE(log().Contains("no mesh is marked walkable but has no mesh"));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({18, 0, 2}, hit, 0.5f, 1 << 1));
    EXPECT_FALSE(NavMesh::SamplePosition({25, 0, 2}, hit, 0.5f, NavMesh::AllAreas));
}

// A carving obstacle across the middle of a platform cuts it in two; one
// that is disabled or does not carve cuts nothing.
TEST_F(NavMeshTest, ObstaclesCutTheirBoxOutOfTheSceneMesh) {
    struct Case {
        const char* name;
        bool enabled;
        bool carving;
        bool cut;
    };
    const Case cases[] = {
        {"carving", true, true, true},
        {"disabled", false, true, false},
        {"not carving", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* ground = engine::GameObject::Create("ground");
        auto mesh = std::make_shared<engine::Mesh>();
        const engine::NavMeshBuildSource quad = NavQuad(0, 0, 10, 4, 0);
        mesh->vertices = quad.vertices;
        mesh->triangles.assign(quad.triangles.begin(), quad.triangles.end());
        ground->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        ground->AddComponent<engine::NavMeshSource>();
        engine::GameObject* wall = engine::GameObject::Create("wall");
        wall->transform()->SetPosition({5, 0, 2});
        auto* obstacle = wall->AddComponent<engine::NavMeshObstacle>();
        obstacle->size = {1, 2, 5};  // a unit wide, past both sides of the platform
        obstacle->carving = c.carving;
        obstacle->SetEnabled(c.enabled);

        ASSERT_TRUE(NavMesh::BuildFromScene(test_support::NavTestSettings()));
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition({5, 0, 2}, hit, 0.2f, NavMesh::AllAreas), !c.cut);
        NavMeshPath path;
        NavMesh::CalculatePath({2, 0, 2}, {8, 0, 2}, NavMesh::AllAreas, path);
        EXPECT_EQ(path.status == NavMeshPathStatus::PathComplete, !c.cut);
        engine::GameObject::DestroyImmediate(ground);
        engine::GameObject::DestroyImmediate(wall);
    }
}

// Area 1 on [0, 10] x [0, 4], area 3 beside it on [10, 20] x [0, 4], and an
// island of area 1 on [30, 34] x [0, 4].
class NavMeshQueryTest : public NavMeshTest {
protected:
    void SetUp() override {
        NavMeshTest::SetUp();
        ASSERT_TRUE(
            NavMesh::Build({NavQuad(0, 0, 10, 4, 1), NavQuad(10, 0, 20, 4, 3), NavQuad(30, 0, 34, 4, 1)},
                           test_support::NavTestSettings()));
    }
    static constexpr int kArea1 = 1 << 1;
};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointOfTheMask) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({15, 1, 2}, hit, 2, NavMesh::AllAreas));
    ExpectNear(hit.position, {15, 0, 2});
    EXPECT_EQ(hit.mask, 1 << 3);
    ASSERT_TRUE(NavMesh::SamplePosition({15, 0, 2}, hit, 6, kArea1));
    ExpectNear(hit.position, {10, 0, 2});
    EXPECT_NEAR(hit.distance, 5, 0.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 2}, hit, 4, kArea1));
    ExpectNear(hit.position, {15, 0, 2}, 0);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 9}, hit, 4, NavMesh::AllAreas));  // 5 away
}

TEST_F(NavMeshQueryTest, PathsRaysAndEdgesKeepToTheMask) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners.size(), 2u);
    ExpectNear(path.corners[1], {18, 0, 2});
    // The end lies on an area the mask leaves out.
    EXPECT_FALSE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 2}, kArea1, path));
    // The island is not connected: the path stops at the nearest reachable point.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {32, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners.back(), {20, 0, 2});

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({2, 0, 2}, {18, 0, 2}, hit, kArea1));
    ExpectNear(hit.position, {10, 0, 2});
    EXPECT_FALSE(NavMesh::Raycast({2, 0, 2}, {18, 0, 2}, hit, NavMesh::AllAreas));
    EXPECT_EQ(hit.position, Vector3(18, 0, 2));
    EXPECT_TRUE(NavMesh::Raycast({5, 0, 9}, {6, 0, 2}, hit, NavMesh::AllAreas));  // starts off the mesh
    EXPECT_EQ(hit.position, Vector3(5, 0, 9));

    ASSERT_TRUE(NavMesh::FindClosestEdge({5, 0, 1}, hit, NavMesh::AllAreas));
    ExpectNear(hit.position, {5, 0, 0});
    EXPECT_NEAR(hit.distance, 1, 0.3f);
    ExpectNear(hit.normal, {0, 0, 1}, 0.01f);
    // The border between the areas is an edge of area 1 alone.
    ASSERT_TRUE(NavMesh::FindClosestEdge({9.5f, 0, 2}, hit, kArea1));
    ExpectNear(hit.position, {10, 0, 2});
    ExpectNear(hit.normal, {-1, 0, 0}, 0.01f);
    // On an edge, the normal still points into the mesh.
    ASSERT_TRUE(NavMesh::FindClosestEdge({5, 0, 4}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.distance, 0, 0.3f);
    ExpectNear(hit.normal, {0, 0, -1}, 0.01f);
    EXPECT_FALSE(NavMesh::FindClosestEdge({5, 0, 9}, hit, NavMesh::AllAreas));
}

}  // namespace
