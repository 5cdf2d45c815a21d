#pragma once
// Cuts each sliceable object when the pointer leaves it, along the straight
// line from where the pointer entered to where it left.

#include <vector>

#include "engine/math/Math.h"
#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/TrackerState.h"

namespace slicing {

class Dezera2R;

class LinearTracker {
public:
    TrackerStateMap trackerStates;

    void Update(const engine::Vector2& position, float minVertexDistance = 0.0f);
    // Hands pending tracking of the cut object on to its pieces in the
    // other controllers' trackers.
    void CopyTracker(geometry::Slice2D& slice, Dezera2R& cutObject);
};

}  // namespace slicing
