/*
 * Checks the components and settings that turn a collider's shape into a mesh on the same object.
 * Most tests write a settings profile first, add a component, run one frame so that it starts, and
 * then look at the object's mesh filter and renderer. The rest call the settings or the fallback
 * builder directly, without a component. Objects that end up without a mesh are removed, so those
 * tests follow them through handles. Statistics counters are static and are compared with a value
 * read beforehand.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/object/MaterialSettings.h"
#include "slicing/object/Mesh2D.h"
#include "slicing/object/Mesh3D.h"
#include "slicing/object/MeshFallback.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

namespace {

using engine::GameObject;
using geometry::PolygonTriangulator2D;

class MeshComponentsTest : public slicing_tests::SettingsTest {
protected:
    GameObject* Box(const char* name, engine::Vector2 size = {2, 2}) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return g;
    }
    // A mesh without vertices counts as no mesh, so a filter that was merely added does not pass.
    static bool HasMesh(const GameObject* g) {
        auto* f = g->GetComponent<engine::MeshFilter>();
        return f && f->sharedMesh && !f->sharedMesh->vertices.empty();
    }
};

TEST_F(MeshComponentsTest, NewMaterialSettingsHoldTheirDefaults) {
    slicing::MaterialSettings m;
    EXPECT_EQ(m.materialScale, engine::Vector2(1, 1));
    EXPECT_EQ(m.materialOffset, engine::Vector2(0, 0));
    EXPECT_FALSE(m.material);
    EXPECT_EQ(m.triangulation, PolygonTriangulator2D::Triangulation::Advanced);
    EXPECT_FALSE(m.batching);
}

TEST_F(MeshComponentsTest, Mesh2DBuildsOnceAndKeepsItsMaterialInStep) {
    // The profile is written before any component starts, so the settings are in place when the
    // first frame reads them.
    WriteProfile("{}");
    GameObject* g = Box("Flat");
    auto* m = g->AddComponent<slicing::Mesh2D>();
    m->material = std::make_shared<engine::Material>();
    m->sortingOrder = 4;
    Frames(1);
    ASSERT_TRUE(HasMesh(g));
    auto* r = g->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), m->material);
    EXPECT_EQ(r->sortingOrder, 4);
    // A material exchanged after the mesh was built has to reach the renderer in the next frame.
    m->material = std::make_shared<engine::Material>();
    Frames(1);
    EXPECT_EQ(r->sharedMaterial(), m->material);

    GameObject* twice = Box("Twice");
    twice->AddComponent<slicing::Mesh2D>();
    // With two of these components on one object, neither builds, and not even a mesh filter is
    // added.
    twice->AddComponent<slicing::Mesh2D>();
    Frames(1);
    EXPECT_FALSE(twice->GetComponent<engine::MeshFilter>());
}

TEST_F(MeshComponentsTest, ObjectsWithoutAMeshAreRemoved) {
    // The small box has an area of 0.25, below the minimum of 1.0, while the other two boxes have
    // an area of 4 and pass this limit.
    WriteProfile(R"({"garbageCollector": true, "garbageCollectorSize": 1.0})");
    GameObject* small = Box("Small", {0.5f, 0.5f});
    small->AddComponent<slicing::Mesh2D>();
    GameObject* legacy = Box("Legacy");
    // The legacy triangulation gives no mesh for this component, so the object is removed despite
    // its sufficient size.
    legacy->AddComponent<slicing::Mesh3D>()->triangulation = PolygonTriangulator2D::Triangulation::Legacy;
    GameObject* deep = Box("Deep");
    deep->AddComponent<slicing::Mesh3D>();
    // Handles turn empty when their object is destroyed. The raw pointers of the first two boxes
    // must not be used after the frame.
    engine::Handle<GameObject> hs(small), hl(legacy), hd(deep);
    Frames(1);
    EXPECT_FALSE(hs);
    EXPECT_FALSE(hl);
    ASSERT_TRUE(hd);
    EXPECT_TRUE(HasMesh(deep));
}

TEST_F(MeshComponentsTest, BatchingSharesTheMaterialAndCountsEachBuild) {
    WriteProfile("{}");
    auto material = std::make_shared<engine::Material>();
    slicing::MaterialSettings settings;
    settings.material = material;
    settings.batching = true;
    // The counter is shared by the whole process and may not be zero here, so only its growth is
    // checked.
    const int before = slicing::SliceStatistics::GetBatchingApplied();
    for (const char* name : {"A", "B"}) {
        GameObject* g = Box(name);
        auto polygon = geometry::Polygon2D::CreateFromRect({1, 1});
        settings.CreateMesh(*g, *polygon);
        // Batching needs the very same material object on each renderer, so the pointers are
        // compared.
        EXPECT_EQ(g->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);
    }
    EXPECT_EQ(slicing::SliceStatistics::GetBatchingApplied(), before + 2);
    // Without batching the renderer gets its own copy of the material, and the counter stays where
    // it was.
    settings.batching = false;
    GameObject* g = Box("C");
    settings.CreateMesh(*g, *geometry::Polygon2D::CreateFromRect({1, 1}));
    auto copy = g->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, material);
    EXPECT_EQ(slicing::SliceStatistics::GetBatchingApplied(), before + 2);
}

TEST_F(MeshComponentsTest, AFailingTriangulationFallsBackToEarClipping) {
    int calls = 0;
    auto mesh = slicing::BuildMeshWithFallback("Piece", PolygonTriangulator2D::Triangulation::Advanced,
                                               [&](PolygonTriangulator2D::Triangulation t) {
                                                   ++calls;
                                                   // Only the requested method fails. The builder has
                                                   // to catch the exception and call again with another
                                                   // method, which makes two calls.
                                                   if (t == PolygonTriangulator2D::Triangulation::Advanced)
                                                       throw std::runtime_error("broken input");
                                                   return std::make_shared<engine::Mesh>();
                                               });
    EXPECT_TRUE(mesh);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log().Contains("using ear clipping"));
}

TEST_F(MeshComponentsTest, TheFallbackMeshLeavesTheHolesOpen) {
    using Triangulation = PolygonTriangulator2D::Triangulation;
    // The hole measures 2.5 by 1.5 and sits off centre in the 4 by 4 square.
    const double x0 = -1.0, y0 = -0.5, x1 = 1.5, y1 = 1.0;  // the hole
    auto polygon = test_support::MakePolygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}},
                                             {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}});
    GameObject* g = GameObject::Create("Holed");
    auto mesh = slicing::BuildMeshWithFallback("Holed", Triangulation::Advanced, [&](Triangulation t) {
        if (t == Triangulation::Advanced) throw std::runtime_error("broken input");
        return polygon->CreateMesh(*g, {4, 4}, {0, 0}, t);
    });
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(log().Contains("using ear clipping"));
    // The mesh returned by the builder is the one that creating it placed on the object, not a
    // second copy.
    EXPECT_EQ(g->GetComponent<engine::MeshFilter>()->sharedMesh, mesh);

    double area = 0.0;
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const engine::Vector3& a = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t])];
        const engine::Vector3& b = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + 1])];
        const engine::Vector3& c = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + 2])];
        // Twice the signed area of the triangle, negative when its corners run clockwise. For (0,
        // 0), (0, 1), (1, 0) it is 0 * 0 - 1 * 1 = -1.
        const double twice =
            (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        EXPECT_LT(twice, 0.0) << "triangle " << t / 3 << " is not clockwise";
        // The value is negative for clockwise triangles, so subtracting it adds a positive area.
        area -= twice / 2;
        const double cx = (double(a.x) + b.x + c.x) / 3, cy = (double(a.y) + b.y + c.y) / 3;
        // A triangle whose centroid lies strictly inside the hole would cover part of it.
        // Triangles that merely touch the hole's border pass.
        EXPECT_FALSE(cx > x0 && cx < x1 && cy > y0 && cy < y1) << "triangle " << t / 3 << " fills the hole";
    }
    // The square's 16 minus the hole's 3.75 leaves 12.25. Gaps or overlapping triangles would
    // alter the sum even where each centroid passes.
    EXPECT_NEAR(area, 16.0 - (x1 - x0) * (y1 - y0), 1e-6);
}

}  // namespace
