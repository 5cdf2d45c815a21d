/*
 * Checks that an engine reset returns the slicing code's process-wide values to their defaults.
 * Each row of the table holds a label, a lambda that dirties one value and a lambda that answers
 * true once the value is back at its default, and the whole table goes to ExpectResetRestores. The
 * rows cover both static class members and fields reached through State(), because either kind
 * would otherwise carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/Slice2D.h"
#include "slicing/SlicingState.h"
#include "slicing/gestures/Dezera2RComplexController.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/gestures/LinearTracker.h"
#include "slicing/gestures/Merger2DComplexController.h"
#include "slicing/object/Dezera2REventHandling.h"
#include "slicing/visuals/Dezera2RSound.h"
#include "slicing/visuals/MaterialManager.h"
#include "slicing/visuals/SliceSpark.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ResetChecks.h"

namespace {

using namespace slicing;

class SlicingStateTest : public test_support::EngineTest {};

// A new static or State() field is covered here only once it has its own row. The lambdas capture
// nothing, so the two in a row meet solely through the value under test. The complex path row
// dirties slot 3 of pointsLists, so a reset that emptied just slot 0 would fail.
TEST_F(SlicingStateTest, EngineResetPutsEveryProcessWideValueBack) {
    test_support::ExpectResetRestores({
        {"touchDetected", [] { Dezera2RInputController::touchDetected = true; },
         [] { return !Dezera2RInputController::touchDetected; }},
        {"complex controller paths",
         [] { Dezera2RComplexController::pointsLists[3].push_back(geometry::Vector2D::Zero()); },
         [] { return Dezera2RComplexController::pointsLists[3].empty(); }},
        {"merge controller path",
         [] { Merger2DComplexController::pointsList.push_back(geometry::Vector2D::Zero()); },
         [] { return Merger2DComplexController::pointsList.empty(); }},
        {"global slice event",
         [] { Dezera2REventHandling::globalSliceEvent.Add([](geometry::Slice2D&) { return true; }); },
         [] { return Dezera2REventHandling::globalSliceEvent.Count() == 0; }},
        {"vertex-lit base", [] { MaterialManager::vertexLit.emplace(); },
         [] { return !MaterialManager::vertexLit.has_value(); }},
        {"sound timer", [] { Dezera2RSound::timer.emplace(); },
         [] { return !Dezera2RSound::timer.has_value(); }},
        {"spark direction", [] { SliceSpark::direction.Set(1.0, 2.0); },
         [] { return SliceSpark::direction.x == 0.0 && SliceSpark::direction.y == 0.0; }},
        {"line mesh scratch", [] { State().lineMesh.capLeft.Set(3.0, 4.0); },
         [] { return State().lineMesh.capLeft.x == 0.0 && State().lineMesh.capLeft.y == 0.0; }},
        {"tracker hand-over",
         [] { State().linearTrackers.findControllerTrackers = [] { return std::vector<LinearTracker*>{}; }; },
         [] { return !State().linearTrackers.findControllerTrackers; }},
    });
}

}  // namespace
