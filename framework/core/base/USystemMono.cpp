/*
 * Registers the component type; its behaviour is the header's empty steps.
 */
#include "framework/core/base/USystemMono.h"

#include "engine/core/ComponentRegistry.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(USystemMono);

}  // namespace Corvane
