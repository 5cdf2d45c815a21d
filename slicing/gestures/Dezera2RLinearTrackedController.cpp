/*
 * Registers the component with the engine; its behaviour comes from TrackedController.
 */
#include "slicing/gestures/Dezera2RLinearTrackedController.h"

#include "engine/core/ComponentRegistry.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RLinearTrackedController);

}  // namespace slicing
