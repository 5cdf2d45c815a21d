#pragma once
// Cuts each sliceable object along the path the component's own object took
// through it, as it leaves it.

#include "slicing/ComplexSlicerMeshes.h"
#include "slicing/ComplexTracker.h"
#include "slicing/TrackedController.h"

namespace slicing {

class Dezera2RComplexTrackedController : public TrackedController<ComplexTracker, ComplexSlicerMeshes> {
    ENGINE_COMPONENT(Dezera2RComplexTrackedController)
};

}  // namespace slicing
