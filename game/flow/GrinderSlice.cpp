/*
 * Registers the GrinderSlice component and adds no behaviour of its own.
 */
#include "game/flow/GrinderSlice.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GrinderSlice);

}  // namespace game
