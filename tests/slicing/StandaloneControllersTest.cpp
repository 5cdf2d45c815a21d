// The stand-alone slicing components, driven headless by the mouse or by a
// moving blade object: straight, free-hand and merge drags, tracked blades,
// the camera mouse slice and the corner slice.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "slicing/gestures/Dezera2RComplexController.h"
#include "slicing/gestures/Dezera2RComplexTrackedController.h"
#include "slicing/gestures/Dezera2RControllerVertice.h"
#include "slicing/gestures/Dezera2RLinearController.h"
#include "slicing/gestures/Dezera2RLinearTrackedController.h"
#include "slicing/gestures/Merger2DComplexController.h"
#include "slicing/gestures/Slicer3DLinearController.h"
#include "tests/slicing/GestureScene.h"

using engine::InputSystem;
using engine::Vector2;
using slicing::Dezera2R;

namespace slicing_tests {
namespace {

// Table-driven tests here call TearDown and SetUp themselves between rows, so both must stay
// repeatable within one test.
class StandaloneControllersTest : public GestureSceneTest {
protected:
    void SetUp() override {
        GestureSceneTest::SetUp();
        // Zero gravity also keeps FastestPiece meaningful: a falling box would have speed without
        // being pushed, and the case without force expects exactly 0.
        engine::Physics2D::SetGravity({0, 0});  // objects stay where the gestures pass
    }
    // The position is set before the component is attached, so a blade meant to start at (-3, 0.2)
    // is not first seen at the origin, where the box stands.
    template <class T>
    static T* Add(const char* name, engine::Vector3 position = {}) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(position);
        return g->AddComponent<T>();
    }
    // Sums world-space areas over the listed objects. One untouched 2 by 2 box gives 4, and a
    // merge has to raise the sum.
    static double TotalArea() {
        double area = 0;
        for (auto& d : Dezera2R::GetList()) area += d->shape->GetWorld()->GetArea();
        return area;
    }
    // Returns 0 for an empty list or when everything is at rest; a single moving piece is enough
    // for a positive result. Each listed object must have a rigid body, since the pointer is used
    // unchecked.
    static float FastestPiece() {
        float fastest = 0;
        for (auto& d : Dezera2R::GetList())
            fastest = std::max(fastest, glm::length(d->GetRigibody()->velocity()));
        return fastest;
    }
};

TEST_F(StandaloneControllersTest, LinearControllerCutsAtTheReleaseAndPushesThePieces) {
    struct Case {
        const char* name;
        std::vector<Vector2> through;
        bool slicing, addForce;
        int objectsAfter;
        bool pushed;
    };
    // The box spans -1 to 1 on both axes. A drag from (-3, 0) to (3, 0.4) passes right through it,
    // while one ending at (0, 0.2) stops within it and must leave one object.
    const std::vector<Case> cases = {
        {"across", {{0, 0.2f}, {3, 0.4f}}, true, true, 2, true},
        {"across without force", {{0, 0.2f}, {3, 0.4f}}, true, false, 2, false},
        {"stops inside", {{0, 0.2f}}, true, true, 1, false},
        {"slicing switched off", {{0, 0.2f}, {3, 0.4f}}, false, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so each pass first closes the previous one and leaves
        // its own SetUp for gtest's final TearDown.
        TearDown();  // a fresh engine for each case
        SetUp();
        SpriteBox("Box", {0, 0, 0});
        auto* controller = Add<slicing::Dezera2RLinearController>("Linear");
        controller->addForce = c.addForce;
        controller->input->SetSlicingState(c.slicing);
        MouseTo({-3, 0});
        // An idle pair follows the pointer, so this frame brings it to (-3, 0) before the press.
        Frames(1);
        InputSystem::InjectMouseButton(0, true);
        Frames(1);
        for (Vector2 p : c.through) {
            MouseTo(p);
            Frames(1);
        }
        // While the button is held, A stays at the press point and only B moves with the pointer.
        EXPECT_EQ(controller->pairs[0].A->ToVector2(), Vector2(-3, 0));
        EXPECT_EQ(controller->pairs[0].B->ToVector2(), c.through.back());
        EXPECT_FALSE(controller->visuals->fillMeshes.empty());
        InputSystem::InjectMouseButton(0, false);
        Frames(3);
        EXPECT_EQ(Dezera2R::GetListCount(), c.objectsAfter);
        // Compared as booleans, so the rows that expect no push also fail on the slightest speed.
        EXPECT_EQ(FastestPiece() > 0, c.pushed);
        // An idle pointer's pair follows it.
        EXPECT_EQ(controller->pairs[0].A->ToVector2(), c.through.back());
        EXPECT_EQ(controller->pairs[0].B->ToVector2(), c.through.back());
    }
}

TEST_F(StandaloneControllersTest, ComplexControllerCutsAlongThePathWithItsSliceType) {
    SpriteBox("Box", {0, 0, 0});
    auto* controller = Add<slicing::Dezera2RComplexController>("Complex");
    controller->complexSliceType = geometry::SliceType::Regular;
    // The path is a shallow V through the box. The callback skips its check while the shared list
    // is empty, since there is then no path to draw.
    Drag({-3, 0.2f}, {{0, -0.3f}, {3, 0.2f}}, [&] {
        // Stepped towards the pointer by minVertexDistance.
        if (!slicing::Dezera2RComplexController::pointsLists[0].empty()) {
            EXPECT_FALSE(controller->visuals->fillMeshes.empty());
        }
    });
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    // The controller's own slice type has to reach this static setting, which is separate from the
    // controller's field.
    EXPECT_EQ(Dezera2R::complexSliceType, geometry::SliceType::Regular);
    EXPECT_TRUE(slicing::Dezera2RComplexController::pointsLists[0].empty());
}

TEST_F(StandaloneControllersTest, ComplexControllersShareTheirPaths) {
    SpriteBox("Box", {0, 0, 0});
    auto* first = Add<slicing::Dezera2RComplexController>("First");
    auto* second = Add<slicing::Dezera2RComplexController>("Second");
    size_t longest = 0;
    // Starting at -3.3 puts the seventh point at 2.7, only 0.3 short of the end at 3, so the count
    // does not hang on rounding as it would if a step landed on the end.
    Drag({-3.3f, 0.2f}, {{0, 0.2f}, {3, 0.2f}}, [&] {
        longest = std::max(longest, slicing::Dezera2RComplexController::pointsLists[0].size());
        // Both draw the one path.
        EXPECT_EQ(first->visuals->fillMeshes.size(), second->visuals->fillMeshes.size());
        EXPECT_FALSE(second->visuals->fillMeshes.empty());
    });
    // One path, -3.3 to 2.7 by 1, whichever instance steps it.
    EXPECT_EQ(longest, 7u);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);  // the first release cuts, the second finds no path

    // An instance that starts mid-drag empties the shared paths: that drag cuts nothing.
    SpriteBox("Other", {0, 5, 0});
    Frames(1);
    // The flag lives inside the mutable lambda, so the late controller is added on the first
    // callback only and the emptying happens once in the drag.
    Drag({-3.3f, 5.2f}, {{0, 5.2f}, {3, 5.2f}}, [this, done = false]() mutable {
        if (!done) Add<slicing::Dezera2RComplexController>("Late");
        done = true;
    });
    // Two pieces from the first drag plus the uncut second box. That box spans y from 4 to 6, so a
    // working drag along 5.2 would have made it 4.
    EXPECT_EQ(Dezera2R::GetListCount(), 3);
}

TEST_F(StandaloneControllersTest, MergerControllerMergesThePathIntoTheObject) {
    Dezera2R* box = SpriteBox("Box", {0, 0, 0});
    auto* merger = Add<slicing::Merger2DComplexController>("Merger");
    merger->minVertexDistance = 0.25f;
    // The path leaves the box through its top, runs across at y = 3 and comes back in. The loop
    // above the top edge is about 1 wide and 2 high, so the area should grow from 4 towards 6; the
    // limit of 5 leaves room for corners lost to stepping.
    Drag({-0.5f, 0.1f}, {{-0.5f, 3}, {0.5f, 3}, {0.5f, 0.1f}, {0.5f, 0.1f}}, [&] {
        EXPECT_FALSE(merger->visuals->fillMeshes.empty());
        for (auto& object : merger->visuals->renderObjects)
            EXPECT_EQ(object.renderer->gameObject()->transform()->parent(), merger->transform());
    });
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
    // The merge must reshape the existing object, not replace it with a new one.
    EXPECT_EQ(Dezera2R::GetList()[0].get(), box);
    EXPECT_GT(TotalArea(), 5.0);
    EXPECT_TRUE(slicing::Merger2DComplexController::pointsList.empty());
}

// Both free-hand drags step without a bound on the points, so a distance
// that is not a positive number is refused instead of stepping forever.
TEST_F(StandaloneControllersTest, FreeHandDragsRefuseADistanceThatIsNotPositive) {
    struct Kind {
        const char* name;
        std::function<void(float)> add;
        std::function<const geometry::PointList&()> path;
    };
    // The path lambdas spell out their reference return type. Without it they would return a copy,
    // and the std::function would hand back a reference to a destroyed temporary.
    const std::vector<Kind> kinds = {
        {"Dezera2RComplexController",
         [](float d) { Add<slicing::Dezera2RComplexController>("Complex")->minVertexDistance = d; },
         []() -> const geometry::PointList& { return slicing::Dezera2RComplexController::pointsLists[0]; }},
        {"Merger2DComplexController",
         [](float d) { Add<slicing::Merger2DComplexController>("Merger")->minVertexDistance = d; },
         []() -> const geometry::PointList& { return slicing::Merger2DComplexController::pointsList; }},
    };
    // Four distances for each of two kinds make eight runs. Infinity is positive but must be
    // refused as well.
    for (const Kind& kind : kinds)
        for (float distance :
             {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
            SCOPED_TRACE(::testing::Message() << kind.name << " with " << distance);
            TearDown();
            SetUp();
            SpriteBox("Box", {0, 0, 0});
            kind.add(distance);
            size_t longest = 0;
            Drag({-3, 0.2f}, {{-0.5f, 3}, {0, 0.2f}, {3, 0.2f}},
                 [&] { longest = std::max(longest, kind.path().size()); });
            EXPECT_EQ(longest, 1u);  // only the press point
            // One message is expected for the whole drag, however many frames it lasts.
            EXPECT_EQ(log().Count(std::string(kind.name) + ": minVertexDistance"), 1);
            EXPECT_EQ(Dezera2R::GetListCount(), 1);
            EXPECT_NEAR(TotalArea(), 4.0, 1e-4);
        }
}

TEST_F(StandaloneControllersTest, TrackedControllersCutWhereTheirBladePasses) {
    struct Kind {
        const char* name;
        std::function<engine::Component*(const char*, engine::Vector3)> add;
        // The cast inside is unchecked, so a row's add and trackingSomething must name the same
        // controller type.
        std::function<bool(engine::Component*)> trackingSomething;
    };
    const auto linear = [](const char* n, engine::Vector3 p) -> engine::Component* {
        return Add<slicing::Dezera2RLinearTrackedController>(n, p);
    };
    const auto complex = [](const char* n, engine::Vector3 p) -> engine::Component* {
        return Add<slicing::Dezera2RComplexTrackedController>(n, p);
    };
    const std::vector<Kind> kinds = {
        {"linear", linear,
         [](engine::Component* c) {
             auto* t = static_cast<slicing::Dezera2RLinearTrackedController*>(c);
             return !t->trackerObject.trackerStates.empty() && t->trackerMesh;
         }},
        {"complex", complex,
         [](engine::Component* c) {
             auto* t = static_cast<slicing::Dezera2RComplexTrackedController*>(c);
             return !t->trackerObject.trackerStates.empty() && t->trackerMesh;
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        TearDown();
        SetUp();
        SpriteBox("Box", {0, 0, 0});
        engine::Component* blade = kind.add("Blade", {-3, 0.2f, 0});
        // This frame gives the tracker a point outside the box before the blade enters.
        Frames(1);
        // Collected during the pass, because a tracker drops an object's state after cutting it
        // and a check at the end could find nothing.
        bool tracked = false;
        // Steps of 0.5 are exact in float, so the loop visits 12 positions and does reach 3.0.
        for (float x = -2.5f; x <= 3.0f; x += 0.5f) {
            blade->transform()->SetPosition({x, 0.2f, 0});
            Frames(1);
            tracked = tracked || kind.trackingSomething(blade);
        }
        EXPECT_TRUE(tracked);
        EXPECT_EQ(Dezera2R::GetListCount(), 2);

        // Enabling starts a new tracker.
        blade->transform()->SetPosition({0, -0.5f, 0});
        // The blade now sits inside the lower piece, which spans y from -1 to 0.2, so there is
        // tracking to lose. No frame runs after re-enabling, so the check sees the effect of
        // enabling alone.
        Frames(1);
        blade->SetEnabled(false);
        blade->SetEnabled(true);
        EXPECT_FALSE(kind.trackingSomething(blade));
    }
}

// When one blade cuts an object that another blade of the same kind is
// crossing, the other carries on through the piece it is in and cuts it.
TEST_F(StandaloneControllersTest, TrackedBladesOfOneKindHandTrackingOnToThePieces) {
    using Adder = std::function<engine::Component*(const char*, engine::Vector3)>;
    const std::vector<std::pair<const char*, Adder>> kinds = {
        {"linear",
         [](const char* n, engine::Vector3 p) -> engine::Component* {
             return Add<slicing::Dezera2RLinearTrackedController>(n, p);
         }},
        {"complex",
         [](const char* n, engine::Vector3 p) -> engine::Component* {
             return Add<slicing::Dezera2RComplexTrackedController>(n, p);
         }},
    };
    for (const auto& [name, add] : kinds) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        SpriteBox("Box", {0, 0, 0});
        engine::Component* ahead = add("Ahead", {-3, 0.5f, 0});
        engine::Component* behind = add("Behind", {-4.5f, -0.5f, 0});
        Frames(1);
        // The second blade trails by 1.5. When the first is at x = 1.5, past the right edge at 1,
        // the second is at 0, in the middle of the box. Running to 4.5 brings the second out at 3.
        for (float x = -2.5f; x <= 4.5f; x += 0.5f) {
            ahead->transform()->SetPosition({x, 0.5f, 0});
            behind->transform()->SetPosition({x - 1.5f, -0.5f, 0});
            Frames(1);
        }
        // The box in two along y = 0.5, then its lower piece along y = -0.5.
        EXPECT_EQ(Dezera2R::GetListCount(), 3);
    }
}

TEST_F(StandaloneControllersTest, CameraMouseSliceCutsInTheFirstFrameAfterTheReleaseOncePerPress) {
    auto* camera = Add<engine::Camera>("Main Camera", {0, 0, -10});
    camera->gameObject()->SetTag("MainCamera");
    // Converts a point on the box's plane, z = 0, to screen coordinates through the same camera,
    // so the drag can be written in world units.
    const auto mouseTo = [camera](Vector2 world) {
        const engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        InputSystem::InjectMousePosition({s.x, s.y});
    };
    SpriteBox("Box", {0, 0, 0});
    auto* slicer = Add<slicing::Slicer3DLinearController>("Slicer");
    mouseTo({-3, 0.2f});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(slicer->armed);
    mouseTo({3, -0.2f});
    Frames(2);
    EXPECT_EQ(Dezera2R::GetListCount(), 1);  // nothing while held
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    // The pair is still present in the frame of the cut and gone a few frames later. The check has
    // to abort, since the next lines index the first element.
    ASSERT_EQ(slicer->linearPairs.size(), 1u);
    EXPECT_NEAR(slicer->linearPairs[0].A->x, -3, 1e-3);
    EXPECT_NEAR(slicer->linearPairs[0].B->y, -0.2, 1e-3);
    // Further idle frames show that the release is used up: the slicer is disarmed and the count
    // stays at 2.
    Frames(3);
    EXPECT_GT(FastestPiece(), 0);
    EXPECT_FALSE(slicer->armed);
    EXPECT_TRUE(slicer->linearPairs.empty());
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
}

TEST_F(StandaloneControllersTest, CornerSliceWithoutTargetCutsFromTheOrigin) {
    SpriteBox("OnTheLine", {2, 0, 0});
    SpriteBox("OffTheLine", {-2, 3, 0});
    auto* vertice = Add<slicing::Dezera2RControllerVertice>("Vertice");
    // The line from the origin to (5, 0.5) has y between 0.1 and 0.3 while x runs from 1 to 3, so
    // it crosses the first box. The other, spanning x from -3 to -1, is missed, which gives three
    // objects.
    MouseTo({5, 0.5f});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    InputSystem::InjectMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(vertice->linearPair.A->ToVector2(), Vector2(0, 0));
    ASSERT_EQ(Dezera2R::GetListCount(), 3);
    for (auto& d : Dezera2R::GetList()) EXPECT_NE(d->gameObject()->name(), "OnTheLine");
}

TEST_F(StandaloneControllersTest, CornerSliceStartsBesideTheRightClickedCorner) {
    Dezera2R* target = SpriteBox("Target", {3, 3, 0});  // 2 to 4 on both axes
    auto* vertice = Add<slicing::Dezera2RControllerVertice>("Vertice");
    // Move, press and release each get their own frame, so the press and the release are not
    // merged into one input update.
    const auto rightClick = [this](Vector2 at) {
        MouseTo(at);
        Frames(1);
        InputSystem::InjectMouseButton(1, true);
        Frames(1);
        InputSystem::InjectMouseButton(1, false);
        Frames(1);
    };
    // The click is inside the target, about 0.22 from its corner at (4, 2), which is therefore the
    // one to be picked.
    rightClick({3.8f, 2.1f});
    ASSERT_EQ(vertice->target.get(), target);
    const geometry::Vector2D& corner =
        *(*target->shape->GetWorld()->points)[static_cast<size_t>(vertice->verticeID)];
    EXPECT_EQ(corner.ToVector2(), Vector2(4, 2));
    EXPECT_NEAR(geometry::Vector2D::Distance(*vertice->linearPair.A, corner), 0.5, 1e-5);
    EXPECT_TRUE(log().Contains("corner angle 90"));

    // A right click on nothing drops the target and puts the pair back at the origin.
    rightClick({-3, -3});
    EXPECT_FALSE(vertice->target);
    EXPECT_EQ(vertice->linearPair.A->ToVector2(), Vector2(0, 0));

    // The target is picked again because the miss cleared it. From beside (4, 2), a line to (1.5,
    // 4.5) runs close to the box's centre at (3, 3). From the origin it would pass x = 0.67 to
    // 1.33 at the box's height, left of its edge at 2, so a cut proves the corner start was used.
    rightClick({3.8f, 2.1f});
    // Released where a line from the origin would miss the box.
    MouseTo({1.5f, 4.5f});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    InputSystem::InjectMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    EXPECT_FALSE(vertice->target);  // the target was cut
}

}  // namespace
}  // namespace slicing_tests
