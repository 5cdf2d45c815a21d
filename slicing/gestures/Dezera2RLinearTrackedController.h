#pragma once
// Cuts each sliceable object along the straight way the component's own
// object took through it, as it leaves it.

#include "slicing/gestures/LinearTracker.h"
#include "slicing/gestures/TrackedController.h"
#include "slicing/visuals/LinearSlicerMeshes.h"

namespace slicing {

class Dezera2RLinearTrackedController : public TrackedController<LinearTracker, LinearSlicerMeshes> {
    ENGINE_COMPONENT(Dezera2RLinearTrackedController)
};

}  // namespace slicing
