/*
 * Registers the entity layer's world component with the engine's component registry.
 */
#include "framework/core/base/UECSWorld.h"

#include "engine/core/ComponentRegistry.h"

namespace Corvane::ECS {

ENGINE_REGISTER_COMPONENT(UECSWorld);

}  // namespace Corvane::ECS
