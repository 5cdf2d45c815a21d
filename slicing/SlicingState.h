#pragma once
// The slicing engine's process-wide working state that is no class's own
// (scratch points, the tracked controllers' hand-over lists), and the one
// reset that puts all of the slicing engine's process-wide values back at
// their start: this state and the class-level values the classes keep.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"

namespace slicing {

class LinearTracker;
class ComplexTracker;

// Corners shared by every line mesh call: A+P+, A+P-, B+P+, B+P-, the two
// outer corners of the cap being written, and the working segment.
struct LineMeshScratch {
    geometry::Vector2D aLeft{0.0, 0.0}, aRight{0.0, 0.0}, bLeft{0.0, 0.0}, bRight{0.0, 0.0};
    geometry::Vector2D capLeft{0.0, 0.0}, capRight{0.0, 0.0};
    geometry::Pair2D pair = geometry::Pair2D::Zero();
};

// The enabled tracked controllers of one tracker kind, in order of enabling,
// and how a tracker finds their trackers (unset until one is enabled) to hand
// pending tracking on after a cut.
template <class Tracker>
struct TrackerHandOver {
    std::vector<engine::Handle<engine::Component>> enabledControllers;
    std::function<std::vector<Tracker*>()> findControllerTrackers;
};

struct SlicingState {
    LineMeshScratch lineMesh;
    TrackerHandOver<LinearTracker> linearTrackers;
    TrackerHandOver<ComplexTracker> complexTrackers;

    template <class Tracker>
    TrackerHandOver<Tracker>& trackers() {
        if constexpr (std::is_same_v<Tracker, LinearTracker>)
            return linearTrackers;
        else
            return complexTrackers;
    }
};

SlicingState& State();

// The engine's reset calls it, before the geometry's.
void ResetState();

}  // namespace slicing
