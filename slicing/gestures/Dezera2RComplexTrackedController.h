#pragma once
// Cuts each sliceable object along the path the component's own object took
// through it, as it leaves it.

#include "slicing/gestures/ComplexTracker.h"
#include "slicing/gestures/TrackedController.h"
#include "slicing/visuals/ComplexSlicerMeshes.h"

namespace slicing {

class Dezera2RComplexTrackedController : public TrackedController<ComplexTracker, ComplexSlicerMeshes> {
    ENGINE_COMPONENT(Dezera2RComplexTrackedController)
};

}  // namespace slicing
