/*
 * Exercises the static calls of Dezera2R that work across registered components: listing, picking,
 * slicing, cutting and merging. Each test places objects through the scene fixture, usually runs
 * one frame, and then calls into the registry. Where the state in the middle of a frame matters,
 * the calls run inside InFrame, so the registry can be read before pending removals take effect
 * and again afterwards. The registry and the filtered list are shared, so the order of enabling
 * and of list calls decides what later lines see.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using geometry::Pair2D;
using geometry::Vector2D;
using slicing::Dezera2R;
using slicing::Slice2DLayer;
using slicing::Slice2DLayerType;

using RegistryTest = SliceSceneTest;

TEST_F(RegistryTest, AnEmptyRegistryCutsNothing) {
    auto point = std::make_shared<Vector2D>(0, 0);
    EXPECT_TRUE(Dezera2R::LinearSliceAll(Pair2D(Vector2{-5, 0}, Vector2{5, 0})).empty());
    EXPECT_TRUE(Dezera2R::PointSliceAll(point, 0).empty());
    EXPECT_TRUE(Dezera2R::ExplodeAll().empty());
    EXPECT_TRUE(Dezera2R::ComplexMergeAll({point}).empty());
    EXPECT_FALSE(Dezera2R::PointInSlicerComponent(*point));
}

TEST_F(RegistryTest, TheRegistryFollowsEnablingAndTheFiltersPickLayers) {
    Dezera2R* a = SpriteBox("A", {0, 0, 0});
    Dezera2R* b = SpriteBox("B", {0.5f, 0, 0});
    // The object a keeps its default layer, so a filter for Layer3 can tell the two apart.
    b->slicingLayer = slicing::Slicing2DLayer::Layer3;
    Frames(1);
    ASSERT_EQ(Dezera2R::GetListCount(), 2);
    EXPECT_EQ(Dezera2R::GetList()[0].get(), a);
    // Overlapping objects: the one enabled first answers.
    EXPECT_EQ(Dezera2R::PointInSlicerComponent(Vector2D(0.2, 0)), a);
    // Enabling again appends a to the end of the list, so b becomes first and answers for the
    // point both boxes cover.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Dezera2R::GetList()[0].get(), b);
    EXPECT_EQ(Dezera2R::PointInSlicerComponent(Vector2D(0.2, 0)), b);
    EXPECT_FALSE(Dezera2R::PointInSlicerComponent(Vector2D(9, 9)));

    Slice2DLayer none;
    // With the type Selected and no layer switched on, nothing matches, which differs from passing
    // a null filter.
    none.SetLayerType(Slice2DLayerType::Selected);
    EXPECT_TRUE(Dezera2R::GetListLayer(&none).empty());
    Slice2DLayer third;
    third.SetLayerType(Slice2DLayerType::Selected);
    // This fills the layer list with ten entries, so that index 2 exists to be switched on.
    // Indices start at zero, so 2 selects Layer3.
    third.DisableLayers();
    EXPECT_EQ(third.layers.size(), 10u);
    third.SetLayer(2, true);
    // Bound as a reference on purpose: a later GetListLayer call refills this same list, so the
    // checks on its content must come before that call.
    const auto& list = Dezera2R::GetListLayer(&third);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), b);
    EXPECT_EQ(&Dezera2R::GetListLayer(nullptr), &list);  // the one shared list
    EXPECT_EQ(list.size(), 2u);
    // Index 12 lies beyond the ten entries, so the answer is false with a logged message.
    EXPECT_FALSE(third.GetLayerState(12));
    EXPECT_TRUE(log().Contains("no layer 12"));
}

TEST_F(RegistryTest, ASliceAllCutsEachObjectOnceAndPiecesJoinAtOnce) {
    SpriteBox("A", {0, 0, 0});
    SpriteBox("B", {0, 5, 0});
    Frames(1);
    const Pair2D line(Vector2{0.3f, -10}, Vector2{0.3f, 10});
    // Without perform nothing is made, and the results carry polygons.
    auto planned = Dezera2R::LinearSliceAll(line, nullptr, false);
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0]->GetPolygons().size(), 2u);
    EXPECT_TRUE(planned[0]->GetPieceObjects().empty());
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    std::vector<geometry::Slice2DPtr> results;
    int registeredDuringCall = 0;
    // The count is taken inside the frame because the cut origins leave the registry only when it
    // ends: 2 origins plus 2 x 2 pieces give 6, then 4.
    InFrame([&] {
        results = Dezera2R::LinearSliceAll(line);
        registeredDuringCall = Dezera2R::GetListCount();
    });
    ASSERT_EQ(results.size(), 2u);       // the pieces under the same line were not cut again
    EXPECT_EQ(registeredDuringCall, 6);  // two origins still pending removal, four pieces
    EXPECT_EQ(Dezera2R::GetListCount(), 4);
}

TEST_F(RegistryTest, AnOriginCutInThisFrameIsNeitherCutNorFoundAgain) {
    Dezera2R* box = SpriteBox("Origin", {0, 0, 0});
    Frames(1);
    // The handle turns false once the component is destroyed. The raw pointer box is used only for
    // comparison while the frame still runs.
    const engine::Handle<Dezera2R> origin(box);
    size_t listed = 0, offered = 0, secondCuts = 0, originCutAgain = 0;
    Dezera2R* found = nullptr;
    InFrame([&] {
        Dezera2R::LinearSliceAll(Pair2D(Vector2{0.3f, -5}, Vector2{0.3f, 5}));
        listed = Dezera2R::GetList().size();
        offered = Dezera2R::GetListLayer(nullptr).size();
        found = Dezera2R::PointInSlicerComponent(Vector2D(0.1, 0.1));
        EXPECT_NE(found, box) << "a piece holds the point, the origin is on its way out";
        // The first cut was vertical at x 0.3 and this one is horizontal at y 0.5, so it crosses
        // both pieces and should give two results.
        for (const auto& r : Dezera2R::LinearSliceAll(Pair2D(Vector2{-5, 0.5f}, Vector2{5, 0.5f}))) {
            ++secondCuts;
            if (r->originObject.get() == box->gameObject()) ++originCutAgain;
        }
    });
    EXPECT_EQ(listed, 3u);   // still registered until its removal
    EXPECT_EQ(offered, 2u);  // but only the pieces are offered
    EXPECT_TRUE(found);
    EXPECT_EQ(secondCuts, 2u);  // each piece once
    EXPECT_EQ(originCutAgain, 0u);
    EXPECT_FALSE(origin);
}

TEST_F(RegistryTest, AThickCutTakesItsStripAndRemovesWhatItCovers) {
    Dezera2R* wide = SpriteBox("Wide", {0, 0, 0}, {4, 2});
    Dezera2R* thin = SpriteBox("Thin", {0, 5, 0}, {0.2f, 0.2f});
    // The handle is taken before the cut, since thin itself must not be followed after its object
    // is removed.
    engine::Handle<GameObject> thinHandle(thin->gameObject());
    Frames(1);
    std::vector<geometry::Slice2DPtr> results;
    InFrame([&] {
        results = Dezera2R::LinearCutSliceAll(
            geometry::LinearCut::Create(Pair2D(Vector2{0, -10}, Vector2{0, 10}), 0.5f));
    });
    EXPECT_FALSE(thinHandle);
    // Two objects are hit but one result comes back: an object covered entirely is removed without
    // a result.
    ASSERT_EQ(results.size(), 1u);
    auto pieces = Pieces(results[0]);
    ASSERT_EQ(pieces.size(), 2u);
    double area = 0;
    for (GameObject* p : pieces) area += LocalArea(p);
    // The box has area 4 x 2 = 8 and the strip takes 0.5 x 2 = 1, leaving about 7, below the limit
    // of 7.1.
    EXPECT_LT(area, 8.0 - 0.9);  // the half-unit strip is gone
    (void)wide;
}

TEST_F(RegistryTest, DestroyingAMeshObjectDropsItsMeshAndEntry) {
    Dezera2R* ring = HoledSquare("Ring", {0, 0, 0});
    Frames(1);
    auto* filter = ring->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh);
    // A weak pointer keeps the test from owning the mesh, so it expires only if destroying the
    // object released the last owner.
    std::weak_ptr<engine::Mesh> mesh = filter->sharedMesh;
    GameObject::Destroy(ring->gameObject());
    Frames(1);
    EXPECT_TRUE(mesh.expired());
    EXPECT_EQ(Dezera2R::GetListCount(), 0);
}

}  // namespace
}  // namespace slicing_tests

namespace slicing_tests {
namespace {

using engine::Vector2;
using slicing::Dezera2R;

using MergeTest = SliceSceneTest;

TEST_F(MergeTest, AMergeGivesTheObjectItsNewShapeAndKeepsItsIdentity) {
    Dezera2R* box = SpriteBox("Grown", {0, 0, 0});
    // Without gravity the box stays put during the frame, so the path's fixed coordinates still
    // meet it.
    box->GetRigibody()->SetGravityScale(0);
    Frames(1);
    auto oldShape = box->shape;
    geometry::PointList path;
    // The path starts and ends inside the box at y 0 and rises out of it to y 3, so the enclosed
    // area overlaps the box and extends it.
    for (auto [x, y] : {std::pair{-0.5, 0.0}, {-0.5, 3.0}, {0.5, 3.0}, {0.5, 0.0}})
        path.push_back(std::make_shared<geometry::Vector2D>(x, y));
    auto planned = box->ComplexMerge(path, false);
    ASSERT_TRUE(planned);
    ASSERT_FALSE(planned->polygons.empty());
    EXPECT_EQ(box->shape, oldShape);
    EXPECT_NEAR(box->shape->GetWorld()->GetArea(), 4.0, 1e-4);  // the cache was not touched
    auto merged = Dezera2R::ComplexMergeAll(path);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_NE(box->shape, oldShape);
    // The box of area 4 reaches up to y 1, so the path adds a part 1 wide and 2 high, about 6 in
    // all.
    EXPECT_GT(box->shape->GetWorld()->GetArea(), 5.0);
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
}

}  // namespace
}  // namespace slicing_tests
