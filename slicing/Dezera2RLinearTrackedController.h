#pragma once
// Cuts each sliceable object along the straight way the component's own
// object took through it, as it leaves it.

#include "slicing/LinearSlicerMeshes.h"
#include "slicing/LinearTracker.h"
#include "slicing/TrackedController.h"

namespace slicing {

class Dezera2RLinearTrackedController : public TrackedController<LinearTracker, LinearSlicerMeshes> {
    ENGINE_COMPONENT(Dezera2RLinearTrackedController)
};

}  // namespace slicing
