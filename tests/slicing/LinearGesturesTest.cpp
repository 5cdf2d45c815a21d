// The straight gestures of the slicing controller, driven by the mouse:
// drag and release, slicing while holding, start from outside, thick cut,
// tracked cut and trails.

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TrailRenderer.h"
#include "slicing/gestures/Dezera2RController.h"
#include "tests/slicing/GestureScene.h"

using engine::InputSystem;
using engine::Vector2;
using geometry::Pair2D;
using slicing::ControllerObject;
using slicing::Dezera2R;
using slicing::Dezera2RController;
using slicing::Dezera2RLinearControllerObject;

namespace slicing_tests {
namespace {

using LinearGesturesTest = GestureSceneTest;

TEST_F(LinearGesturesTest, SliceWhileHoldingCutsEachObjectAsTheSegmentCrossesIt) {
    SpriteBox("Left", {-3, 0, 0});
    SpriteBox("Right", {3, 0, 0});
    Dezera2RController* c = NewController(Dezera2RController::SliceType::Linear);
    c->linearControllerObject.sliceWhileHolding = true;
    // The pointer is placed a frame before the press, so the segment starts at (-6, 0) and not
    // wherever the pointer was before.
    MouseTo({-6, 0});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    // The left box spans x from -4 to -2, so the segment from -6 to -1 crosses both its sides. The
    // right box, from 2 to 4, is not reached yet.
    MouseTo({-1, 0});
    Frames(1);
    // Each cut object adds one entry to the list, holding its number of pieces.
    EXPECT_EQ(reported, (std::vector<size_t>{2}));
    // The segment restarts where the cut happened.
    EXPECT_EQ(c->linearControllerObject.GetPair(0).A->ToVector2(), Vector2(-1, 0));
    // The new segment runs from -1 to 6 and crosses only the right box. Had it still started at
    // -6, it would also run over the two left pieces again.
    MouseTo({6, 0});
    Frames(1);
    EXPECT_EQ(reported, (std::vector<size_t>{2, 2}));
    InputSystem::InjectMouseButton(0, false);
    Frames(2);
    // The release slices a segment of zero length: nothing more.
    EXPECT_EQ(reported.size(), 2u);
    // Two boxes, each cut once, leave four sliceable objects.
    EXPECT_EQ(Dezera2R::GetListCount(), 4);
}

TEST_F(LinearGesturesTest, ExtendedEndsCutADragThatStopsInsideTheObject) {
    for (bool extend : {false, true}) {
        SCOPED_TRACE(extend);
        TearDown();  // a fresh engine and temporary folder for the next case
        SetUp();
        reported.clear();
        SpriteBox("Box", {0, 0, 0});  // from -1 to 1
        Dezera2RController* c = NewController(Dezera2RController::SliceType::Linear);
        c->linearControllerObject.extendEnds = extend;
        c->linearControllerObject.extendDistance = 3.0f;
        // The drag ends at x = 0.4, short of the right side at 1, so it enters the box without
        // leaving it. Extended by 3, the end reaches 3.4 and the segment crosses both sides.
        Drag({-3, 0.2f}, {{0.4f, 0.2f}});  // stops inside the box
        EXPECT_EQ(reported.size(), extend ? 1u : 0u);
        EXPECT_EQ(Dezera2R::GetListCount(), extend ? 2 : 1);
    }
}

TEST_F(LinearGesturesTest, PressAndReleaseAtOnePlaceCutsNothing) {
    SpriteBox("Box", {0, 0, 0});
    NewController(Dezera2RController::SliceType::Linear);
    // With no further positions the pointer is pressed and released at one point inside the box.
    // The zero-length segment must neither cut nor report a result.
    Drag({0.5f, 0.5f}, {});
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
}

TEST_F(LinearGesturesTest, StartFromOutsideStartsWhereThePointerEnteredAnObject) {
    SpriteBox("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Dezera2RController::SliceType::Linear);
    c->linearControllerObject.startFromOutside = true;
    MouseTo({-6, 0});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    MouseTo({-3, 1.5f});  // the start follows outside the box
    Frames(1);
    MouseTo({0, 0.5f});  // inside: the start stays
    Frames(1);
    EXPECT_EQ(c->linearControllerObject.GetPair(0).A->ToVector2(), Vector2(-3, 1.5f));
    EXPECT_FALSE(c->visuals->fillMeshes.empty());  // drawn once the start is locked
    // The pointer moves and the button is released before the same frame. The final segment from
    // (-3, 1.5) to (3, -0.5) enters the box at about (-1, 0.83) and leaves it at about (1, 0.17),
    // which gives two pieces.
    MouseTo({3, -0.5f});
    InputSystem::InjectMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(reported, (std::vector<size_t>{2}));
}

// Inner points begin at the start of the pair and stop once less than one spacing is left; the
// exact end is then appended. To 3.5 in steps of 1 the points are 0, 1, 2 and 3.5. At a distance
// of 0.5 only the end remains.
TEST_F(LinearGesturesTest, LinearVerticesAreSpacedAndCapped) {
    struct Case {
        Vector2 b;
        float spacing;
        size_t count;
        float lastInnerX;
    };
    // The distance of 1000 shows the cap: inner points from 0 to 150 plus the end make 152. A
    // spacing of zero cannot advance, so it gives just the end point and a log message.
    for (const Case& k : {Case{{3.5f, 0}, 1.0f, 4, 2.0f}, Case{{0.5f, 0}, 1.0f, 1, 0.0f},
                          Case{{1000, 0}, 1.0f, 152, 150.0f}, Case{{4, 0}, 0.0f, 1, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << "to " << k.b.x << " every " << k.spacing);
        const auto points = Dezera2RLinearControllerObject::GetLinearVertices(Pair2D({0, 0}, k.b), k.spacing);
        ASSERT_EQ(points.size(), k.count);
        // The last point is the end of the pair in every case, even when the cap leaves a long gap
        // before it.
        EXPECT_EQ(points.back()->ToVector2(), k.b);
        if (k.count > 1) {
            EXPECT_FLOAT_EQ(points[k.count - 2]->ToVector2().x, k.lastInnerX);
        }
    }
    // Only the case with zero spacing may log, so the whole table yields one message.
    EXPECT_EQ(log().Count("not a positive number"), 1);
}

TEST_F(LinearGesturesTest, ThickCutRemovesABand) {
    SpriteBox("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Dezera2RController::SliceType::LinearCut);
    Drag({-3, 0}, {{0, 0}, {3, 0}});
    EXPECT_TRUE(reported.empty());  // no result event for thick cuts
    EXPECT_EQ(c->linearCutControlelrObject.linearPair.B->ToVector2(), Vector2(3, 0));
    ASSERT_EQ(Dezera2R::GetListCount(), 2);
    double area = 0;
    for (auto& d : Dezera2R::GetList()) area += LocalArea(d->gameObject());
    // The box starts with an area of 4. The check sets only an upper bound: the band must take
    // more than 0.5 away, whatever its exact width.
    EXPECT_LT(area, 4.0 - 0.5);
}

TEST_F(LinearGesturesTest, SizeAxisNeverTakesTheSizeTo005OrBelow) {
    struct Case {
        float size, delta, expected;
    };
    for (const Case& k : {Case{0.5f, -0.46f, 0.5f}, Case{0.5f, -0.4f, 0.1f}, Case{0.5f, 1.0f, 1.5f},
                          Case{0.06f, -0.5f, 0.06f}}) {
        float size = k.size;
        ControllerObject::ChangeSize(size, k.delta);
        EXPECT_FLOAT_EQ(size, k.expected) << k.size << " + " << k.delta;
    }
}

TEST_F(LinearGesturesTest, TrackerCutsWhenThePointerLeavesTheObject) {
    SpriteBox("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Dezera2RController::SliceType::LinearTracked);
    MouseTo({-3, 0});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    // The pointer is now inside the box. The tracker has collected points, but the cut waits until
    // the pointer comes out on the other side.
    MouseTo({0, 0.2f});
    Frames(1);
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
    EXPECT_FALSE(c->linearTrackedControlelrObject.pointsList.empty());
    MouseTo({3, 0.4f});
    Frames(2);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    // Releasing the button drops both the points and the per-object tracking states, so nothing
    // carries over into the next gesture.
    EXPECT_TRUE(c->linearTrackedControlelrObject.pointsList.empty());
    EXPECT_TRUE(c->linearTrackedControlelrObject.trackerObject.trackerStates.empty());
}

TEST_F(LinearGesturesTest, TrailWithoutRendererWarnsEveryFrameAndCutsNothing) {
    SpriteBox("Box", {0, 0, 0});
    NewController(Dezera2RController::SliceType::LinearTrail);
    Drag({-3, 0}, {{0, 0}, {3, 0}});
    // The warning is repeated in each frame instead of being given once; this drag comes to six.
    EXPECT_EQ(log().Count(slicing::Dezera2RLinearTrailControllerObject::missingTrailRendererWarning), 6);
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
}

TEST_F(LinearGesturesTest, TrailRendererFollowsThePointerAndItsTailCuts) {
    SpriteBox("Box", {0, 0, 0});
    Dezera2RController* c = NewController(Dezera2RController::SliceType::LinearTrail);
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    trail->transform()->SetPosition({0, 0, 2});
    c->linearTrailControllerObject.trailRenderers[0] = trail;
    MouseTo({-3, 0.3f});
    Frames(2);
    // The trail takes x and y from the pointer and keeps its own z of 2.
    EXPECT_EQ(trail->transform()->position(), engine::Vector3(-3, 0.3f, 2));
    // No button is pressed: the trail cuts by movement alone. Steps of 0.5 are exact in floating
    // point, so the loop runs 12 times and ends precisely at x = 3, beyond the box.
    for (float x = -2.5f; x <= 3.0f; x += 0.5f) {
        MouseTo({x, 0.3f});
        Frames(1);
    }
    // The cut comes from the tail, which lags behind the pointer, so one more frame runs after the
    // last move.
    Frames(1);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    EXPECT_TRUE(reported.empty());  // trails raise no result event
    EXPECT_EQ(log().Count(slicing::Dezera2RLinearTrailControllerObject::missingTrailRendererWarning), 0);
}

}  // namespace
}  // namespace slicing_tests
