/*
 * Holds the one SlicingState and puts the process-wide slicing values back at their start. State
 * creates the value at first use, while ResetState replaces it and then clears the class-level
 * values of gestures, sliceable objects and visuals. ResetState is registered as an engine reset
 * hook, so a new class-level value has to be added to it by hand or it will survive a reset.
 */
#include "slicing/SlicingState.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "slicing/gestures/Dezera2RComplexController.h"
#include "slicing/gestures/Dezera2RComplexTrackedController.h"
#include "slicing/gestures/Dezera2RController.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/gestures/Dezera2RLinearTrackedController.h"
#include "slicing/gestures/Dezera2RLinearTrackerControllerObject.h"
#include "slicing/gestures/Merger2DComplexController.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/Dezera2REventHandling.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"
#include "slicing/visuals/Dezera2RParticlesManager.h"
#include "slicing/visuals/Dezera2RSound.h"
#include "slicing/visuals/Dezera2RSoundManager.h"
#include "slicing/visuals/Dezera2RVisuals.h"
#include "slicing/visuals/JointLineRenderer2D.h"
#include "slicing/visuals/MaterialManager.h"
#include "slicing/visuals/SliceSpark.h"

namespace slicing {
namespace {
// Registration is a side effect of this initializer, which runs at static initialization; nothing
// reads the value.
const bool registered = engine::Runtime::AddResetHook(&ResetState);

// Made anew by the reset: the scratch points cannot be assigned.
std::optional<SlicingState>& Slot() {
    // A function-local static is built at the first call, so code in other static initializers can
    // use it whatever the order.
    static std::optional<SlicingState> state;
    return state;
}

}  // namespace

// Do not keep references into the state, such as to an element of enabledControllers, across a
// reset: ResetState destroys the old value.
SlicingState& State() {
    auto& state = Slot();
    if (!state) state.emplace();
    return *state;
}

void ResetState() {
    // Besides the scratch points this empties the lists of enabled controllers and unsets both
    // findControllerTrackers functions.
    Slot().emplace();

    // Gestures.
    for (auto& path : Dezera2RComplexController::pointsLists) path.clear();
    Merger2DComplexController::pointsList.clear();
    Dezera2RController::instance.reset();
    Dezera2RInputController::touchDetected = false;
    // The shared tracker object stays in place; just its states are replaced by an empty map,
    // which drops half-finished cuts.
    Dezera2RLinearTrackerControllerObject::trackerObject.trackerStates = TrackerStateMap{};
    Dezera2RLinearTrackedController::staticMaterial.reset();
    Dezera2RComplexTrackedController::staticMaterial.reset();

    // Sliceable objects.
    Dezera2REventHandling::globalSliceEvent.Clear();
    Dezera2REventHandling::globalSliceResultEvent.Clear();
    Dezera2REventHandling::anchorGlobalSliceEvent.Clear();
    Dezera2REventHandling::anchorGlobalSliceResultEvent.Clear();
    Dezera2R::ResetRegistry();

    // Visuals.
    ColliderLineRenderer2D::staticMaterial.reset();
    JointLineRenderer2D::staticMaterial.reset();
    Dezera2RParticlesManager::instance.reset();
    Dezera2RParticlesManager::particlesList.clear();
    Dezera2RParticlesManager::particlesRemove.clear();
    Dezera2RSound::timer.reset();
    Dezera2RSoundManager::instance.reset();
    Dezera2RVisuals::fillMaterial.reset();
    Dezera2RVisuals::borderMaterial.reset();
    MaterialManager::vertexLit.reset();
    MaterialManager::additive.reset();
    MaterialManager::alpha.reset();
    MaterialManager::sprite.reset();
    SliceSpark::material.reset();
    SliceSpark::mesh.reset();
    // A plain point and not a handle, so it is set to zero in place.
    SliceSpark::direction.Set(0.0, 0.0);
}

}  // namespace slicing
