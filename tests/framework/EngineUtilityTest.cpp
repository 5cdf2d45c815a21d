/*
 * Exercises the static helpers for layers, vectors, hierarchies, camera shake, tweens and
 * materials on small scenes built inside the tests. Vector, search and material helpers show their
 * result as soon as they return, while child removal, the shake and the tween need frames to run
 * first. Layer names, sorting counters, the coroutine runner and the cancel flag are reached
 * through static calls, so tests depend on the state in which these are found and left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/tools/layers/DefineLayerMask.h"
#include "framework/core/tools/layers/DefineSortLayer.h"
#include "framework/core/tools/render/MeshRenderTool.h"
#include "framework/core/tools/scene/EngineTool.h"
#include "framework/core/tools/scene/SceneObjectTool.h"
#include "framework/core/tools/scene/TransformTool.h"
#include "framework/core/tools/scene/VectorTool.h"
#include "framework/core/ui/QvTweenTool.h"

namespace Corvane {
namespace {

using engine::GameObject;
using engine::Vector3;

class EngineUtilityTest : public test::FrameworkTest {
protected:
    GameObject* Child(GameObject* parent, const std::string& name) {
        auto* g = GameObject::Create(name);
        g->transform()->SetParent(parent->transform());
        return g;
    }
};

TEST_F(EngineUtilityTest, SortingIdsCountFromOnePerLayer) {
    // Each layer has its own counter, and asking for an ID advances it. The test needs counters
    // that nothing has drawn from yet.
    EXPECT_EQ(DefineSortLayer::EntitySortingId(), 1);
    EXPECT_EQ(DefineSortLayer::EntitySortingId(), 2);
    EXPECT_EQ(DefineSortLayer::TerrainSortingId(), 1);
    EXPECT_EQ(DefineSortLayer::EffectSortingId(), 1);
}

TEST_F(EngineUtilityTest, LayerMasksAndAMissingLayerSettingBit31) {
    engine::LayerMask::SetLayerName(8, "Terrain");
    engine::LayerMask::SetLayerName(9, "Player");
    engine::LayerMask::SetLayerName(10, "Construction");
    engine::LayerMask::SetLayerName(11, "Obstacle");
    EXPECT_EQ(DefineLayerMask::IntTerrain(), 8);
    // No layer is named "Effect" here, and the lookup reports that as -1 instead of failing. The
    // mask tests below show what a shift by that value yields.
    EXPECT_EQ(DefineLayerMask::IntEffect(), -1);
    EXPECT_EQ(DefineLayerMask::ConstructionObstacle(), (1 << 8) | (1 << 10));
    EXPECT_EQ(DefineLayerMask::PlayerTerrainConstruction(), (1 << 8) | (1 << 9) | (1 << 10));
    // "Effect" has no layer: -1 sets bit 31.
    EXPECT_EQ(static_cast<std::uint32_t>(DefineLayerMask::EffectPlayer()), (1u << 31) | (1u << 9));
    // "UI" is layer 5; "Entity" is missing.
    EXPECT_EQ(static_cast<std::uint32_t>(DefineLayerMask::PlayerTerrainConstructionUIEntity()),
              (1u << 31) | (1u << 5) | (1u << 8) | (1u << 9) | (1u << 10));
}

TEST_F(EngineUtilityTest, VectorHelpers) {
    const engine::Rect r{1, 2, 4, 6};
    // A rectangle becomes its centre: 1 + 4 / 2 = 3 and 2 + 6 / 2 = 5.
    EXPECT_EQ(VectorTool::ToV3(r), Vector3(3, 5, 0));
    EXPECT_EQ(VectorTool::ToV2(r), engine::Vector2(3, 5));
    EXPECT_EQ(VectorTool::Add(Vector3(1, 2, 3), 0.5f), Vector3(1.5f, 2.5f, 3.5f));
    EXPECT_EQ(VectorTool::Sub(engine::Vector2(1, 2), 1.0f), engine::Vector2(0, 1));

    auto* parent = GameObject::Create("p");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    auto* child = Child(parent, "c");
    child->transform()->SetLocalPosition(Vector3(1, 0, 0));
    std::vector<engine::Transform*> tf{child->transform()};
    EXPECT_EQ(VectorTool::GetVector3Ary(tf, Space::Self)[0], Vector3(1, 0, 0));
    // The parent stands at x = 10 and the child 1 beyond it, so the two spaces give different
    // answers.
    EXPECT_EQ(VectorTool::GetVector3Ary(tf, Space::World)[0], Vector3(11, 0, 0));
}

TEST_F(EngineUtilityTest, HierarchySearchesAndChanges) {
    auto* root = GameObject::Create("hit");
    auto* a = Child(root, "a");
    // Shares its name with the root, so the searches show that the starting object itself is
    // tested before its descendants.
    auto* deep = Child(a, "hit");
    auto* hidden = Child(root, "hidden");
    hidden->SetActive(false);
    Child(hidden, "inner");

    EXPECT_EQ(TransformTool::RecursionSearch(root->transform(), "hit"), root->transform());
    EXPECT_EQ(TransformTool::RecursionSearch(a->transform(), "hit"), deep->transform());
    EXPECT_EQ(TransformTool::RecursionSearch(root->transform(), "none"), nullptr);
    // The match lies below an inactive object, so the search must not skip inactive branches.
    ASSERT_NE(TransformTool::FindEnd(root->transform(), "inner"), nullptr);

    SceneObjectTool::SetAllLayer(root, 7);
    EXPECT_EQ(deep->layer(), 7);
    EXPECT_EQ(hidden->layer(), 0);  // inactive objects keep theirs

    SceneObjectTool::TryActive(hidden->transform()->GetChild(0)->gameObject(), false, false);
    EXPECT_TRUE(
        hidden->transform()->GetChild(0)->gameObject()->activeSelf());  // already inactive in the hierarchy
    // With the last argument true the object's own flag is changed, even though its inactive
    // parent already hides it.
    SceneObjectTool::TryActive(hidden->transform()->GetChild(0)->gameObject(), false, true);
    EXPECT_FALSE(hidden->transform()->GetChild(0)->gameObject()->activeSelf());

    auto* moved = GameObject::Create("moved");
    moved->transform()->SetPosition(Vector3(5, 5, 5));
    moved->transform()->SetLocalScale(Vector3(2, 2, 2));
    // Adding a child resets its local position and scale, so the object snaps to its new parent
    // instead of keeping its place in the world.
    TransformTool::AddChild(a->transform(), moved->transform());
    EXPECT_EQ(moved->transform()->parent(), a->transform());
    EXPECT_EQ(moved->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(moved->transform()->localScale(), Vector3(1, 1, 1));

    int duringFrame = -1;
    // Counts from inside the frame, since removal is deferred: the root still has its direct
    // children "a" and "hidden" right after the call. Code that needs an empty parent has to wait
    // for the frame to end.
    CoroutineTool::I()->onUpdate = [&duringFrame, root] {
        TransformTool::RemoveAllChildren(root->transform());
        duringFrame = root->transform()->childCount();
    };
    Frames(1);
    EXPECT_EQ(duringFrame, 2);  // removed at the end of the frame
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(EngineUtilityTest, ShakeReturnsToRestOrStopsOnCancel) {
    auto* cam = GameObject::Create("cam");
    cam->transform()->SetLocalPosition(Vector3(1, 2, -10));
    CoroutineTool::I()->StartCoroutine(EngineTool::ShakeCamera(cam->transform(), 0.5f, 20.0f, 0.5f));
    int moved = 0;
    // 24 frames of 0.02 s make 0.48 s, just inside the 0.5 s shake. The check below allows a few
    // frames in which the random offset is not seen.
    for (int f = 0; f < 24; ++f) {
        Frames(1);
        if (cam->transform()->localPosition() != Vector3(1, 2, -10)) ++moved;
    }
    EXPECT_GT(moved, 20);
    // Takes the time to 0.52 s, past the end, where the exact rest position must be back.
    Frames(2);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(1, 2, -10));

    // Ten seconds long, so within these few frames only the cancel flag can end it.
    CoroutineTool::I()->StartCoroutine(EngineTool::ShakeCamera(cam->transform(), 0.5f, 20.0f, 10.0f));
    Frames(3);
    EXPECT_NE(cam->transform()->localPosition(), Vector3(1, 2, -10));
    EngineTool::mCancelShake = true;
    Frames(1);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(1, 2, -10));
    // The shake clears the flag when it obeys it; left set, it would cancel the next shake too.
    EXPECT_FALSE(EngineTool::mCancelShake);
}

TEST_F(EngineUtilityTest, StepMoveTravelsThreeHundredAndOneThreeHundredths) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition(Vector3(3, 0, 0));
    auto* mover = GameObject::Create("mover");
    auto* holder = GameObject::Create("tween");
    // Kept inactive until the three handles are set, so that the tween does not start without its
    // end points.
    holder->SetActive(false);
    auto* tween = holder->AddComponent<QvTweenTool>();
    tween->a = engine::Handle<engine::Transform>(a->transform());
    tween->b = engine::Handle<engine::Transform>(b->transform());
    tween->moveObj = engine::Handle<engine::Transform>(mover->transform());
    holder->SetActive(true);
    // More frames than the 301 steps need, so the mover has come to rest. One step is 3 / 300 =
    // 0.01, which puts the end at 3.01, one step beyond b.
    Frames(400, 0.01f);
    EXPECT_NEAR(mover->transform()->position().x, 3.0f * 301.0f / 300.0f, 1e-4f);
}

TEST_F(EngineUtilityTest, MaterialListsAreReplacedOrExtendedInOrder) {
    auto mat = [] { return std::make_shared<engine::Material>(); };
    const auto a = mat(), b = mat(), c = mat(), d = mat();
    auto* r = GameObject::Create("r")->AddComponent<engine::MeshRenderer>();
    MeshRenderTool::Replace(r, {a, b});
    EXPECT_EQ(r->sharedMaterials(), (MeshRenderTool::Materials{a, b}));
    MeshRenderTool::IncreaseMaterial(r, {c});
    EXPECT_EQ(r->sharedMaterials(), (MeshRenderTool::Materials{a, b, c})) << "the new one last";
    MeshRenderTool::Replace(r, {d});
    EXPECT_EQ(r->sharedMaterials(), (MeshRenderTool::Materials{d}));

    // The renderer's own copy of its first material stays its own.
    const auto own = r->material();
    // The list must grow from what the renderer holds now: its own copy in the first slot, not the
    // shared d it was made from.
    MeshRenderTool::IncreaseMaterial(r, {a, b});
    EXPECT_EQ(r->sharedMaterials(), (MeshRenderTool::Materials{own, a, b}));
    EXPECT_EQ(r->material(), own);

    // A null renderer is reported as an error and otherwise ignored.
    MeshRenderTool::IncreaseMaterial(nullptr, {a});
    EXPECT_TRUE(HasLog(engine::LogType::Error, "MeshRenderTool.IncreaseMaterial: no mesh renderer"));
}

}  // namespace
}  // namespace Corvane
