#pragma once
// Cuts each sliceable object when the pointer leaves it, along the path the
// pointer took through it.

#include <vector>

#include "engine/math/Math.h"
#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/TrackerState.h"

namespace slicing {

class Dezera2R;

class ComplexTracker {
public:
    TrackerStateMap trackerStates;

    // Inside, a point is recorded once it is farther than
    // minVertexDistance * 0.25 from the last recorded one.
    void Update(const engine::Vector2& position, float minVertexDistance);
    void CopyTracker(geometry::Slice2D& slice, Dezera2R& cutObject);
};

}  // namespace slicing
