/*
 * Registers the component; its behaviour comes from the TrackedController template it derives
 * from.
 */
#include "slicing/gestures/Dezera2RComplexTrackedController.h"

#include "engine/core/ComponentRegistry.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RComplexTrackedController);

}  // namespace slicing
