// The slicing controller in a scene: a scripted straight gesture cuts what
// it crosses, pointer input freezes over the UI, layer and colour choices,
// and the table of its gesture kinds.

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "slicing/gestures/Dezera2RController.h"
#include "slicing/gestures/SliceTypeTable.h"
#include "tests/slicing/SliceScene.h"

using engine::InputSystem;
using engine::TouchPhase;
using engine::Vector2;
using slicing::Dezera2R;
using slicing::Dezera2RController;
using slicing::Slice2DLayerType;

namespace slicing_tests {
namespace {

// Holds the two helpers that drive a controller by script. Both take the controller as an argument
// or return it, so a test can run several side by side.
class ControllerTest : public SliceSceneTest {
protected:
    // The controller gets a game object of its own. Tests choose its gesture kind before the first
    // frame, because the gesture receives its collaborators when it starts.
    Dezera2RController* NewController(const char* name = "Controller") {
        return engine::GameObject::Create(name)->AddComponent<Dezera2RController>();
    }
    // Records a straight swipe of zero-time events on pointer 0 and plays it.
    static void PlaySwipe(Dezera2RController* c, Vector2 from, Vector2 to) {
        // With raw input off, pointer 0 follows the script and not the injected mouse. The old
        // actions are cleared next, so that a second swipe does not carry the first one along.
        auto& in = *c->input;
        in.SetRawInput(false);
        in.ClearActions();
        // The position is set before the press so that the stroke begins at `from` and not
        // wherever the pointer was last.
        in.SetMouse(from, 0.0f);
        in.PressMouse(0.0f);
        in.MoveMouse(to, 0.0f);
        in.ReleaseMouse(0.0f);
        in.Play();
    }
    void RunScript(Dezera2RController* c) {
        // Ends as soon as the script has played. The limit of 20 frames turns a script that never
        // ends into a failed expectation instead of a hanging test.
        for (int i = 0; i < 20 && c->input->Playing(); ++i) Frames(1);
    }
};

TEST_F(ControllerTest, NewControllerDefaults) {
    Dezera2RController* c = NewController();
    EXPECT_EQ(c->sliceType, Dezera2RController::SliceType::Complex);
    EXPECT_EQ(c->sliceLayer->GetLayerType(), Slice2DLayerType::All);
    EXPECT_TRUE(c->UIBlocking);
    EXPECT_EQ(c->visuals->slicerColor, engine::Color::White());
    // No frame has run yet, so the controller must be known to Get as soon as the component is
    // added.
    EXPECT_EQ(Dezera2RController::Get(), c);
}

TEST_F(ControllerTest, ScriptedSwipeCutsWhatItCrossesAndReportsEachResult) {
    SpriteBox("Crossed", {0, 0, 0});
    SpriteBox("Missed", {0, 5, 0});
    Dezera2RController* c = NewController();
    c->SetSliceType(Dezera2RController::SliceType::Linear);
    std::vector<std::vector<engine::GameObject*>> reported;
    // Each result adds one inner list, so the outer size counts results and the inner size counts
    // pieces. The raw pointers are read again after the next frame, which works because the pieces
    // stay alive in the scene.
    c->AddResultEvent([&](geometry::Slice2D& s) {
        reported.push_back({});
        for (auto& h : s.GetPieceObjects()) reported.back().push_back(h.get());
    });
    Frames(1);
    // The gesture shares the controller's collaborators once started.
    EXPECT_EQ(c->linearControllerObject.input, c->input);
    EXPECT_EQ(c->linearControllerObject.eventHandler, c->eventHandler);
    EXPECT_EQ(c->linearControllerObject.sliceLayer, c->sliceLayer);

    // The stroke runs along y = 0 from -3 to 3. It crosses the box around the origin, which
    // reaches from -1 to 1, and passes well below the one centred at y = 5.
    PlaySwipe(c, {-3, 0}, {3, 0});
    RunScript(c);
    // Stops the test here when nothing was reported, since reported[0] is read on the next line.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].size(), 2u);
    // The count is taken one frame after the result, when the object that was cut is no longer in
    // the list.
    Frames(1);
    ASSERT_EQ(Dezera2R::GetListCount(), 3);  // two halves and the missed box
    double area = 0;
    for (auto* piece : reported[0]) {
        EXPECT_NE(piece->name().find("Crossed"), std::string::npos);
        area += LocalArea(piece);
    }
    // A 2 by 2 box has area 4, and a linear cut only divides it, so the two halves must add up to
    // the same 4.
    EXPECT_NEAR(area, 4.0, 1e-4);
}

TEST_F(ControllerTest, SlicingSwitchOffCutsNothing) {
    SpriteBox("Box", {0, 0, 0});
    Dezera2RController* c = NewController();
    c->SetSliceType(Dezera2RController::SliceType::Linear);
    int results = 0;
    c->AddResultEvent([&](geometry::Slice2D&) { ++results; });
    Frames(1);
    // Box, gesture kind and swipe are the ones that cut in the test above, so this switch is the
    // only reason for zero results.
    c->input->SetSlicingState(false);
    PlaySwipe(c, {-3, 0}, {3, 0});
    RunScript(c);
    Frames(1);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
}

TEST_F(ControllerTest, MouseDragIsDrawnOnlyWithDrawSlicerOnAndSlicesEitherWay) {
    // Screen positions are divided by 100, so the injected -300 and 300 become -3 and 3 in the
    // world, one on either side of the box.
    engine::Input::SetScreenToWorld([](const engine::Vector3& p) { return p / 100.0f; });
    for (const bool drawSlicer : {true, false}) {
        SCOPED_TRACE(drawSlicer ? "drawSlicer on" : "drawSlicer off");
        SpriteBox("Box", {0, 0, 0});
        Dezera2RController* c = NewController();
        c->SetSliceType(Dezera2RController::SliceType::Linear);
        c->visuals->drawSlicer = drawSlicer;
        // The pointer is placed one frame before the press, so the drag starts at -3.
        InputSystem::InjectMousePosition({-300, 0});
        Frames(1);
        EXPECT_EQ(c->visuals->hostObject.get(), c->gameObject());
        InputSystem::InjectMouseButton(0, true);
        Frames(1);
        InputSystem::InjectMousePosition({300, 0});
        Frames(1);
        // The button is still down here. The gesture shows its line only with drawSlicer on, and
        // the box is whole in both passes because the linear cut waits for the release.
        EXPECT_EQ(c->visuals->fillMeshes.empty(), !drawSlicer);
        EXPECT_EQ(Dezera2R::GetListCount(), 1);
        InputSystem::InjectMouseButton(0, false);
        Frames(2);
        EXPECT_EQ(Dezera2R::GetListCount(), 2);
        // Both passes count objects from an empty scene, so the pieces and the controller must go
        // before the next one. The loop runs over a copy, which destroying the objects cannot
        // disturb.
        for (auto& d : Dezera2R::GetListCopy()) engine::GameObject::Destroy(d->gameObject());
        engine::GameObject::Destroy(c->gameObject());
        Frames(1);
    }
}

TEST_F(ControllerTest, PointerStatesFreezeWhileOverTheUI) {
    Dezera2RController* c = NewController();
    bool overUI = false;
    // The mouse asks with pointer id -1. Answering only for that id also checks that the
    // controller passes the right one.
    engine::Input::SetPointerOverUI([&](int id) { return overUI && id == -1; });
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(c->input->GetInputClicked(0));
    overUI = true;
    InputSystem::InjectMouseButton(0, false);
    // A click normally lasts one frame. Three blocked frames show that the states are not
    // refreshed at all, neither to end the click nor to take in the release.
    Frames(3);
    EXPECT_TRUE(c->BlockedByUI());
    // The last refreshed frame is seen again in every blocked frame.
    EXPECT_TRUE(c->input->GetInputClicked(0));
    EXPECT_TRUE(c->input->GetInputPressed(0));
    overUI = false;
    // The release injected during the block is not lost: the first free frame reports it.
    Frames(1);
    EXPECT_FALSE(c->input->GetInputClicked(0));
    EXPECT_TRUE(c->input->GetInputReleased(0));

    c->UIBlocking = false;
    overUI = true;
    // No frame runs between the change and the question, so BlockedByUI reads the switch at the
    // moment of the call.
    EXPECT_FALSE(c->BlockedByUI());
}

TEST_F(ControllerTest, FirstTouchOverTheUIBlocksByItsFingerId) {
    Dezera2RController* c = NewController();
    EXPECT_FALSE(c->BlockedByUI());  // no UI event system
    // Only finger 1 counts as over the UI, while the touches are injected under ids 10 and 11.
    // Finger ids are handed out from 0 in the order the touches begin.
    engine::Input::SetPointerOverUI([](int id) { return id == 1; });
    InputSystem::InjectTouch(10, TouchPhase::Began, {100, 100});
    InputSystem::InjectTouch(11, TouchPhase::Began, {200, 100});
    Frames(2);
    EXPECT_FALSE(c->BlockedByUI());  // the first touch is finger 0
    InputSystem::InjectTouch(10, TouchPhase::Ended, {100, 100});
    // Two frames let the ended touch drop out of the list. The remaining touch moves to first
    // place but keeps finger id 1, and it is the id, not the place, that is asked about.
    Frames(2);
    EXPECT_TRUE(c->BlockedByUI());  // finger 1 is the first touch now
}

TEST_F(ControllerTest, LayerTypeSelectsOneSlicingLayer) {
    Dezera2RController* c = NewController();
    // A type n above 0 selects the flag at index n - 1, so 3 sets index 2. Type 0 means all
    // layers.
    c->SetLayerType(3);
    EXPECT_EQ(c->sliceLayer->GetLayerType(), Slice2DLayerType::Selected);
    EXPECT_EQ(c->sliceLayer->layers,
              (std::vector<bool>{false, false, true, false, false, false, false, false, false, false}));
    c->SetLayerType(0);
    EXPECT_EQ(c->sliceLayer->GetLayerType(), Slice2DLayerType::All);
    EXPECT_TRUE(c->sliceLayer->GetLayerState(2));  // kept, but All ignores it
    // Choosing 2 must also clear index 2, which is still set from the earlier choice of 3.
    // Otherwise two layers would be selected.
    c->SetLayerType(2);
    EXPECT_EQ(c->sliceLayer->layers,
              (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
    // Past the ten flags: an error, and no flag left set.
    c->SetLayerType(11);
    EXPECT_EQ(c->sliceLayer->GetLayerType(), Slice2DLayerType::Selected);
    EXPECT_EQ(c->sliceLayer->layers, std::vector<bool>(10, false));
    // One error in the whole test, so the valid choices 3, 0 and 2 logged none.
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST_F(ControllerTest, LayerChoiceCutsOnlyThatLayer) {
    Dezera2R* a = SpriteBox("OnLayer1", {0, 0, 0});
    Dezera2R* b = SpriteBox("OnLayer2", {0, 3, 0});
    a->slicingLayer = slicing::Slicing2DLayer::Layer1;
    b->slicingLayer = slicing::Slicing2DLayer::Layer2;
    Dezera2RController* c = NewController();
    c->SetSliceType(Dezera2RController::SliceType::Linear);
    // Type 2 stands for Layer2, so only the upper box may be cut.
    c->SetLayerType(2);
    int results = 0;
    c->AddResultEvent([&](geometry::Slice2D& s) {
        ++results;
        EXPECT_EQ(s.GetPieceObjects().size(), 2u);
    });
    Frames(1);
    // The line is y = x + 1.5. It clips the lower box from (-1, 0.5) to (-0.5, 1) and the upper
    // one, whose bottom edge is at y = 2, from (0.5, 2) to (1, 2.5).
    PlaySwipe(c, {-3, -1.5f}, {3, 4.5f});  // crosses both boxes
    RunScript(c);
    Frames(1);
    // One result together with an untouched lower box means that the cut fell on the upper one.
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(a->IsDestroying());
}

TEST_F(ControllerTest, SlicerColourFromThePalette) {
    Dezera2RController* c = NewController();
    c->SetSlicerColor(2);
    EXPECT_EQ(c->visuals->slicerColor, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    // An index past the palette keeps the colour chosen before and logs a message.
    c->SetSlicerColor(5);
    EXPECT_EQ(c->visuals->slicerColor, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_TRUE(log().Contains("out of range"));
}

TEST_F(ControllerTest, TwoControllersKeepTheirOwnPointersAndGetAnswersTheLast) {
    Dezera2RController* first = NewController("First");
    Dezera2RController* second = NewController("Second");
    EXPECT_EQ(Dezera2RController::Get(), second);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    // Both controllers have seen the press by now. The first stops reading the mouse, so the
    // release on the next line reaches only the second.
    first->input->SetRawInput(false);
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(first->input->GetInputPressed(0));  // frozen on a script that is not playing
    EXPECT_FALSE(second->input->GetInputPressed(0));
    engine::GameObject::Destroy(second->gameObject());
    Frames(1);
    // Get does not fall back to the first controller, although that one still lives.
    EXPECT_EQ(Dezera2RController::Get(), nullptr);
}

TEST_F(ControllerTest, EveryKindHasOneRowNamingItAndItsObject) {
    using T = Dezera2RController::SliceType;
    Dezera2RController* c = NewController();
    struct Case {
        T type;
        const char* name;
        slicing::ControllerObject* object;
    };
    const Case cases[] = {
        {T::Linear, "Linear", &c->linearControllerObject},
        {T::LinearCut, "LinearCut", &c->linearCutControlelrObject},
        {T::LinearTracked, "LinearTracked", &c->linearTrackedControlelrObject},
        {T::LinearTrail, "LinearTrail", &c->linearTrailControllerObject},
        {T::Complex, "Complex", &c->complexControllerObject},
        {T::ComplexCut, "ComplexCut", &c->complexCutControllerObject},
        {T::ComplexClick, "ComplexClick", &c->complexClickControllerObject},
        {T::ComplexTracked, "ComplexTracked", &c->complexTrackedControllerObject},
        {T::ComplexTrail, "ComplexTrail", &c->complexTrailControllerObject},
        {T::Point, "Point", &c->pointControllerObject},
        {T::Polygon, "Polygon", &c->polygonControllerObject},
        {T::Explode, "Explode", &c->explodeControllerObject},
        {T::Create, "Create", &c->createControllerObject},
        {T::MergerComplex, "MergerComplex", &c->mergerComplexControllerObject},
        {T::MergerPolygon, "MergerPolygon", &c->mergerPolygonControllerObject},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c->SetSliceType(k.type);
        // The row is looked up by the controller's field and not by k.type, so this also checks
        // that SetSliceType stored the kind.
        const slicing::SliceTypeRow* row = slicing::FindSliceTypeRow(c->sliceType);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, k.type);
        EXPECT_STREQ(row->name, k.name);
        EXPECT_STREQ(slicing::SliceTypeName(k.type), k.name);
        // Addresses are compared, so the row must lead to the member of this very controller and
        // not to a copy or to another gesture of the same class.
        EXPECT_EQ(&row->object(*c), k.object);
        // A lookup returns a single row and would hide a duplicate, hence the separate count.
        const auto rows = std::count_if(slicing::sliceTypeTable.begin(), slicing::sliceTypeTable.end(),
                                        [&](const slicing::SliceTypeRow& r) { return r.type == k.type; });
        EXPECT_EQ(rows, 1);
    }
    // The cases are the whole enumeration, and the table holds no other row.
    EXPECT_EQ(static_cast<size_t>(T::MergerPolygon) + 1, std::size(cases));
    // Each of the 15 kinds has exactly one row by now, so an equal size leaves no room for a stray
    // one.
    EXPECT_EQ(slicing::sliceTypeTable.size(), std::size(cases));

    // A value outside the kinds has no row, no name, and runs and draws nothing.
    for (const T outside : {static_cast<T>(-1), static_cast<T>(15)}) {
        // -1 and 15 lie directly outside the valid range of 0 to 14.
        EXPECT_EQ(slicing::FindSliceTypeRow(outside), nullptr);
        EXPECT_STREQ(slicing::SliceTypeName(outside), "Unknown");
    }
    SpriteBox("Box", {0, 0, 0});
    // The value is written straight to the field, so the per-frame code itself has to cope with a
    // kind that has no row.
    c->sliceType = static_cast<T>(15);
    Frames(1);
    PlaySwipe(c, {-3, 0}, {3, 0});
    RunScript(c);
    Frames(1);
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
    EXPECT_TRUE(c->visuals->fillMeshes.empty());
}

}  // namespace
}  // namespace slicing_tests
