/*
 * Registers the component, which adds no fields of its own.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D);

}  // namespace engine
