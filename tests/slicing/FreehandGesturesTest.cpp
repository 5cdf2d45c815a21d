// The free-hand gestures of the slicing controller, driven by the mouse and
// by scripts: drag and release, idle pointers, start from outside, slicing
// while holding, clicked paths, thick cut, tracker, trail and merge.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TrailRenderer.h"
#include "slicing/gestures/Dezera2RComplexControllerObject.h"
#include "tests/slicing/GestureScene.h"
#include "tests/slicing/SameMesh.h"

using engine::InputSystem;
using engine::Vector2;
using slicing::Dezera2R;
using slicing::Dezera2RController;
using Kind = slicing::Dezera2RController::SliceType;

namespace slicing_tests {
namespace {

// Adds boxes that stay in place to the gesture scene, so the world coordinates in the tests hold
// over many frames.
class FreehandGesturesTest : public GestureSceneTest {
protected:
    // A 2 by 2 box that does not fall.
    Dezera2R* Box(const char* name, engine::Vector3 position) {
        Dezera2R* d = SpriteBox(name, position);
        // Without this the box would sink during the frames of a drag, and the stroke would miss
        // the place it was aimed at.
        d->GetRigibody()->SetGravityScale(0);
        return d;
    }
    // Sums over the objects listed at the moment of the call, so after a cut it gives the material
    // that is left.
    static double TotalArea() {
        double area = 0;
        for (auto& d : Dezera2R::GetList()) area += LocalArea(d->gameObject());
        return area;
    }
};

TEST_F(FreehandGesturesTest, DragCutsAlongThePathOnRelease) {
    // The expected object count also says whether a cut happened: 2 means one result with two
    // pieces, 1 means none.
    struct Case {
        const char* name;
        Vector2 from;
        std::vector<Vector2> through;
        float minVertexDistance;
        bool extendEnds;
        int objects;
    };
    const Case cases[] = {
        {"press and release at one place", {0.5f, 0.5f}, {}, 1.0f, false, 1},
        {"across the box", {-3.2f, 0.3f}, {{0, 0.3f}, {3.2f, 0.3f}}, 1.0f, false, 2},
        // No step fits: the path is the press point plus the release position.
        {"one long step", {-3, 0.3f}, {{3, 0.3f}}, 10.0f, false, 2},
        {"stops inside", {-3.2f, 0.3f}, {{0.4f, 0.3f}}, 1.0f, false, 1},
        {"stops inside, ends extended", {-3.2f, 0.3f}, {{0.4f, 0.3f}}, 1.0f, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();  // a fresh engine and temporary folder for each case
        SetUp();
        // TearDown and SetUp renew the engine, but the fixture object stays the same, so its
        // record is cleared by hand.
        reported.clear();
        Box("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Kind::Complex);
        c->complexControllerObject.minVertexDistance = k.minVertexDistance;
        c->complexControllerObject.extendEnds = k.extendEnds;
        // Matters only for the last case. The path stops at x = 0.4 inside the box, and 3 more
        // units carry its end to 3.4, past the edge at 1, which makes the cut complete.
        c->complexControllerObject.extendDistance = 3.0f;
        MouseTo(k.from);
        Frames(1);
        Button(true);
        Frames(1);
        for (Vector2 p : k.through) {
            // The path is extended once per frame, so every position needs a frame of its own to
            // be seen.
            MouseTo(p);
            Frames(1);
        }
        Button(false);
        Frames(2);
        EXPECT_EQ(Dezera2R::GetListCount(), k.objects);
        EXPECT_EQ(reported, k.objects == 2 ? std::vector<size_t>{2} : std::vector<size_t>{});
        // The path is emptied on release whether it cut something or not, so the next stroke
        // starts fresh.
        EXPECT_TRUE(c->complexControllerObject.pointsLists[0].empty());
    }
}

TEST_F(FreehandGesturesTest, ReadPathEndsAtThePointerWhenItIsFartherThanOneHundredth) {
    // The gesture object is used without a controller or scene, reading the pointers of its own
    // input.
    slicing::Dezera2RComplexControllerObject object;
    object.pointsLists[0] = {geometry::Vector2D::Zero()};
    struct Case {
        int id;
        Vector2 pointer;
        size_t size;
    };
    // With the stored path at the origin, 0.005 is too near to add the pointer and 0.5 adds it,
    // giving 2 points. Pointer 1 has no stored points, so its position alone makes no path.
    // Pointer 10 does not exist and yields an empty list and one error.
    for (const Case& k :
         {Case{0, {0.005f, 0}, 1}, Case{0, {0.5f, 0}, 2}, Case{1, {0.5f, 0}, 0}, Case{10, {0.5f, 0}, 0}}) {
        SCOPED_TRACE(::testing::Message() << "pointer " << k.id << " at " << k.pointer.x);
        // Pointer 10 has no entry to move, so only GetList gets the invalid id.
        if (k.id < 10)
            object.input->pointers[static_cast<size_t>(k.id)].position->Set(k.pointer.x, k.pointer.y);
        EXPECT_EQ(object.GetList(k.id).size(), k.size);
    }
    EXPECT_EQ(log().Count("out of range"), 1);
}

TEST_F(FreehandGesturesTest, PointerOneIsServedOnlyWhilePointerZeroDraws) {
    for (bool pointerZeroDown : {false, true}) {
        SCOPED_TRACE(pointerZeroDown);
        TearDown();
        SetUp();
        Box("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Kind::Complex);
        // Pointer 0 waits at y = 8, far above the box, so any cut must come from pointer 1.
        MouseTo({0, 8});
        Frames(1);
        if (pointerZeroDown) Button(true);
        auto& in = *c->input;
        // Only pointer 1 is switched to its script. Pointer 0 keeps following the injected mouse
        // and its button.
        in.SetRawInput(false, 1);
        in.SetMouse({-3.2f, 0.3f}, 0.0f, 1);
        in.PressMouse(0.0f, 1);
        in.MoveMouse({3.2f, 0.3f}, 0.0f, 1);
        in.ReleaseMouse(0.0f, 1);
        in.Play(1);
        for (int i = 0; i < 20 && in.Playing(1); ++i) Frames(1);
        Frames(1);
        EXPECT_EQ(Dezera2R::GetListCount(), pointerZeroDown ? 2 : 1);
        // Holds in both passes, so a stroke that was not served leaves no points behind for a
        // later one.
        EXPECT_TRUE(c->complexControllerObject.pointsLists[1].empty());
    }
}

TEST_F(FreehandGesturesTest, StartFromOutsideKeepsTwoPointsBeforeTheObjectAndDrawsOnlyThen) {
    Box("Box", {0, 0, 0});  // from -1 to 1
    Dezera2RController* c = NewController(Kind::Complex);
    c->complexControllerObject.startFromOutside = true;
    const auto& path = c->complexControllerObject.pointsLists[0];
    MouseTo({-6.5f, 0.3f});
    Frames(1);
    Button(true);
    Frames(1);
    MouseTo({-2, 0.3f});
    Frames(1);
    // Points are one unit apart: -6.5, -5.5, -4.5, -3.5 and -2.5. The pointer at -2 is only half a
    // unit further, so it adds none.
    EXPECT_EQ(path.size(), 5u);
    EXPECT_TRUE(c->visuals->fillMeshes.empty());
    // This move adds -1.5 and -0.5, and the latter is the first point inside the box. Everything
    // earlier than two points before it is dropped.
    MouseTo({0, 0.3f});
    Frames(1);
    ASSERT_EQ(path.size(), 3u);  // -2.5 and -1.5 outside, -0.5 inside
    EXPECT_FLOAT_EQ(path.front()->ToVector2().x, -2.5f);
    // The lock marks that the start has been found. Until then nothing is drawn, and the release
    // takes the lock off again for the next stroke.
    EXPECT_TRUE(c->complexControllerObject.startLocked);
    EXPECT_FALSE(c->visuals->fillMeshes.empty());
    MouseTo({3, 0.3f});
    Frames(1);
    Button(false);
    Frames(2);
    EXPECT_EQ(reported, (std::vector<size_t>{2}));
    EXPECT_FALSE(c->complexControllerObject.startLocked);
}

TEST_F(FreehandGesturesTest, SliceWhileHoldingCutsAsSoonAsThePathCrossesAnObject) {
    // Without start-from-outside the cut empties the path and ends the
    // gesture; with it the path restarts at the pointer and cuts again.
    for (bool startFromOutside : {false, true}) {
        SCOPED_TRACE(startFromOutside);
        TearDown();
        SetUp();
        reported.clear();
        // The left box covers -4 to -2 and the right one 2 to 4, with free space between them
        // where the path can end one crossing and start another.
        Box("Left", {-3, 0, 0});
        Box("Right", {3, 0, 0});
        Dezera2RController* c = NewController(Kind::Complex);
        c->complexControllerObject.sliceWhileHolding = true;
        c->complexControllerObject.startFromOutside = startFromOutside;
        // Set to a known value so that the check after the cut can tell whether the gesture
        // replaced it.
        Dezera2R::complexSliceType = Dezera2R::SliceType::Regular;
        MouseTo({-6.2f, 0.3f});
        Frames(1);
        Button(true);
        Frames(1);
        for (float x : {-4.5f, -2.5f}) {
            MouseTo({x, 0.3f});
            Frames(1);
        }
        // At -2.5 the pointer is still inside the left box. The path has entered but not left it,
        // so nothing is cut yet.
        EXPECT_EQ(Dezera2R::GetListCount(), 2);
        MouseTo({-0.5f, 0.3f});
        Frames(1);
        EXPECT_EQ(reported, (std::vector<size_t>{2}));  // cut before the release
        // The cut while holding uses the slice type the engine holds.
        EXPECT_EQ(Dezera2R::complexSliceType, Dezera2R::SliceType::Regular);
        // The pointer goes on through the right box with the button still down. Only a gesture
        // that restarted its path can cut it.
        for (float x : {1.5f, 4.5f, 6.5f}) {
            MouseTo({x, 0.3f});
            Frames(1);
        }
        Button(false);
        Frames(2);
        // Cutting both boxes gives 4 pieces. If the gesture ended at the first cut, the left box's
        // 2 pieces and the whole right box make 3.
        EXPECT_EQ(Dezera2R::GetListCount(), startFromOutside ? 4 : 3);
        EXPECT_EQ(reported.size(), startFromOutside ? 2u : 1u);
    }
}

TEST_F(FreehandGesturesTest, ClickedPathSlicesAtItsLimitOrAtEachClick) {
    struct Case {
        const char* name;
        bool sliceOnEachClick;
        std::vector<Vector2> clicks;
        std::vector<int> objects;  // after each click
        std::vector<size_t> points;
    };
    // In the first case the third click completes the path, cuts and empties it, so the fourth
    // starts a new one with 1 point. In the second case two clicks are enough. Both end with one
    // open point, which the drawing check after the loop needs.
    const Case cases[] = {
        {"three points", false, {{-3, 0.3f}, {0, 0.6f}, {3, 0.3f}, {-3, -0.5f}}, {1, 1, 2, 2}, {1, 2, 0, 1}},
        {"each click", true, {{-3, 0.3f}, {3, 0.3f}, {5, 5}}, {1, 2, 2}, {1, 0, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Box("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Kind::ComplexClick);
        c->complexClickControllerObject.sliceOnEachClick = k.sliceOnEachClick;
        for (size_t i = 0; i < k.clicks.size(); ++i) {
            SCOPED_TRACE(i);
            Click(k.clicks[i]);
            EXPECT_EQ(Dezera2R::GetListCount(), k.objects[i]);
            EXPECT_EQ(c->complexClickControllerObject.pointsList.size(), k.points[i]);
        }
        // The open path is drawn with a band to the pointer.
        EXPECT_FALSE(c->visuals->fillMeshes.empty());
    }
}

TEST_F(FreehandGesturesTest, ThickCutRemovesABandWithoutAResultEvent) {
    Box("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Kind::ComplexCut);
    // The stroke slants from 0.2 down to -0.2 and passes right through the box, so the removed
    // band leaves a piece above and one below.
    Drag({-3, 0.2f}, {{0, 0}, {3, -0.2f}});
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(c->complexCutControllerObject.pointsList.empty());
    ASSERT_EQ(Dezera2R::GetListCount(), 2);
    // The band takes away about 0.5 times 2, so 1 of the 4 units. The limit of 3.5 asks for only
    // half of that, which leaves room for the slant and the shape of the band.
    EXPECT_LT(TotalArea(), 4.0 - 0.5);  // a band of 0.5 across a box 2 wide
}

TEST_F(FreehandGesturesTest, TrackerCutsWhileThePathIsDrawn) {
    Box("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Kind::ComplexTracked);
    const auto& tracker = c->complexTrackedControllerObject;
    MouseTo({-3.2f, 0.3f});
    Frames(1);
    Button(true);
    Frames(1);
    MouseTo({0, 0.3f});
    Frames(1);
    // At x = 0 the tracker has entered the box but not left it. It remembers the object in its
    // states and cuts only once the path comes out on the far side.
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
    EXPECT_FALSE(tracker.trackerObject.trackerStates.empty());
    MouseTo({3, 0.3f});
    Frames(2);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);  // still pressed
    EXPECT_TRUE(reported.empty());
    // The cut is already done, so the release only clears the path and the tracker's states.
    Button(false);
    Frames(1);
    EXPECT_TRUE(tracker.pointsList.empty());
    EXPECT_TRUE(tracker.trackerObject.trackerStates.empty());
}

TEST_F(FreehandGesturesTest, TrailWarnsWithoutRendererAndItsTailCutsWithOne) {
    using Trail = slicing::Dezera2RComplexTrailControllerObject;
    Box("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Kind::ComplexTrail);
    Frames(2);
    // The warning comes once per frame without a renderer. The same count at the end of the test
    // shows that it stops when one is assigned.
    EXPECT_EQ(log().Count(Trail::missingTrailRendererWarning), 2);
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    // The depth of 2 has to survive: the gesture moves the trail to the pointer in x and y but
    // leaves z alone.
    trail->transform()->SetPosition({0, 0, 2});
    c->complexTrailControllerObject.trailRenderers[0] = trail;
    MouseTo({-3, 0.3f});
    Frames(2);
    EXPECT_EQ(trail->transform()->position(), engine::Vector3(-3, 0.3f, 2));
    // Moves in steps of 0.5 from -2.6 to about 2.9, one per frame, so that the tail grows until it
    // reaches across the box. No button is pressed, as the trail cuts by moving alone.
    for (float x = -2.6f; x <= 3.0f; x += 0.5f) {
        MouseTo({x, 0.3f});
        Frames(1);
    }
    Frames(1);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(log().Count(Trail::missingTrailRendererWarning), 2);
}

TEST_F(FreehandGesturesTest, MergeGrowsTheObjectWithoutAResultEvent) {
    Dezera2R* box = Box("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Kind::MergerComplex);
    // Starts from a known value, because the merge is expected to put its own slice type in its
    // place.
    Dezera2R::complexSliceType = Dezera2R::SliceType::Regular;
    // The path starts inside the box, rises to y = 3, goes across and comes back inside. Above the
    // top edge at y = 1 it encloses 1 by 2 units, so the area grows from 4 to about 6.
    Drag({-0.5f, 0.1f}, {{-0.5f, 3}, {0.5f, 3}, {0.5f, 0.1f}});
    EXPECT_TRUE(reported.empty());
    // The same object takes up the new area, and no further one is created.
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
    EXPECT_GT(box->shape->GetWorld()->GetArea(), 5.0);
    EXPECT_EQ(Dezera2R::complexSliceType, c->mergerComplexControllerObject.complexSliceType);
    EXPECT_TRUE(c->mergerComplexControllerObject.pointsLists[0].empty());
}

TEST_F(FreehandGesturesTest, PathGrowsByAtMost151PointsPerFrame) {
    // With a spacing of 1 the press point and 151 steps make 152 points, and the next frame brings
    // 303. With a spacing of 0 no step is possible, so the path stays at its press point and two
    // errors are logged.
    struct Case {
        float minVertexDistance;
        std::vector<size_t> sizes;  // after each held frame
        int errors;
    };
    for (const Case& k : {Case{1.0f, {152, 303}, 0}, Case{0.0f, {1, 1}, 2}}) {
        SCOPED_TRACE(k.minVertexDistance);
        TearDown();
        SetUp();
        Dezera2RController* c = NewController(Kind::Complex);
        c->complexControllerObject.minVertexDistance = k.minVertexDistance;
        MouseTo({0, 10});
        Frames(1);
        Button(true);
        Frames(1);
        // The target is 1000 steps away, so both held frames reach the limit and the path is still
        // catching up at the end.
        MouseTo({1000, 10});
        for (size_t size : k.sizes) {
            Frames(1);
            EXPECT_EQ(c->complexControllerObject.pointsLists[0].size(), size);
        }
        EXPECT_EQ(log().Count("not a positive number"), k.errors);
    }
}

// A long drag drawn frame by frame: in every frame that draws it, the kept
// meshes are the ones built from scratch for the path read in that frame,
// through pauses, a jump longer than one frame's steps, the release and a
// new stroke, and the edits of start from outside (the front dropped),
// slicing while holding (the path restarted) and extended ends (both ends
// moved).
TEST_F(FreehandGesturesTest, HeldDragDrawsTheMeshesOfItsWholePathEveryFrame) {
    struct Case {
        const char* name;
        bool startFromOutside;
        bool sliceWhileHolding;
        bool drawExtendedEnds;
    };
    const Case cases[] = {
        {"plain drag", false, false, false},         {"start from outside", true, false, false},
        {"slice while holding", false, true, false}, {"slice while holding from outside", true, true, false},
        {"extended ends drawn", false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Box("Box", {0, 0, 0});
        Dezera2RController* c = NewController(Kind::Complex);
        slicing::Dezera2RComplexControllerObject& object = c->complexControllerObject;
        // The pointer moves at least 0.17 per frame below, so most moves add several points at
        // once.
        object.minVertexDistance = 0.05f;
        object.startFromOutside = k.startFromOutside;
        object.sliceWhileHolding = k.sliceWhileHolding;
        object.extendEnds = object.drawExtendedEnds = k.drawExtendedEnds;
        object.extendDistance = 3.0f;
        int drawn = 0;
        // Runs one frame and compares only if something was drawn, since some frames rightly show
        // nothing, such as those before the press or before the path reaches the box from outside.
        const auto frame = [&] {
            Frames(1);
            if (c->visuals->fillMeshes.empty()) return;
            ++drawn;
            // The reference path must be the one the gesture draws: GetPoints when the extended
            // ends are shown, otherwise GetList.
            EXPECT_TRUE(slicing_tests::DrewPath(*c->visuals, 0,
                                                k.drawExtendedEnds ? object.GetPoints(0) : object.GetList(0),
                                                *c->transform()))
                << "frame " << drawn;
        };
        // The second stroke runs at another height, so meshes left over from the first would not
        // match its path.
        for (float y : {0.3f, -0.4f}) {
            MouseTo({-5, y});
            frame();
            Button(true);
            frame();
            for (int f = 0; f < 60; ++f) {
                // The pointer rests whenever f % 13 is 5, that is at 5, 18, 31, 44 and 57, to
                // cover frames in which the path does not grow.
                if (f % 13 != 5)
                    MouseTo({-5.0f + 0.17f * static_cast<float>(f), y + 0.5f * std::sin(0.3f * f)});
                frame();
            }
            // From about x = 5 to 30 is some 500 steps of 0.05. Two frames of at most 151 steps do
            // not finish it, so the release comes while the path still trails behind.
            MouseTo({30, y});
            frame();
            frame();
            Button(false);
            frame();
            EXPECT_TRUE(c->visuals->fillMeshes.empty());
        }
        // Frames without meshes are skipped, so without this check a gesture that never draws
        // would pass.
        EXPECT_GT(drawn, 10);
    }
}

TEST_F(FreehandGesturesTest, ACloneKeepsTheGestureSettings) {
    Dezera2RController* c = NewController(Kind::Complex);
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    // The changed values are spread over several gesture objects, so that one left out of the
    // copying shows up.
    c->complexControllerObject.sliceWhileHolding = true;
    c->complexControllerObject.complexSliceType = Dezera2R::SliceType::KeepHolePieces;
    c->complexCutControllerObject.cutSize = 0.75f;
    c->complexTrackedControllerObject.minVertexDistance = 0.5f;
    c->complexTrailControllerObject.trailRenderers[1] = trail;
    c->complexClickControllerObject.pointsLimit = 5;
    c->mergerComplexControllerObject.mergeWhileHolding = true;
    auto* copy = engine::GameObject::Instantiate(c->gameObject())->GetComponent<Dezera2RController>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->complexControllerObject.sliceWhileHolding);
    EXPECT_EQ(copy->complexControllerObject.complexSliceType, Dezera2R::SliceType::KeepHolePieces);
    EXPECT_FLOAT_EQ(copy->complexCutControllerObject.cutSize, 0.75f);
    EXPECT_FLOAT_EQ(copy->complexTrackedControllerObject.minVertexDistance, 0.5f);
    // The trail is a separate scene object and not part of the cloned one, so the copy refers to
    // the same renderer.
    EXPECT_EQ(copy->complexTrailControllerObject.trailRenderers[1].get(), trail);
    EXPECT_EQ(copy->complexClickControllerObject.pointsLimit, 5);
    EXPECT_TRUE(copy->mergerComplexControllerObject.mergeWhileHolding);
}

}  // namespace
}  // namespace slicing_tests
