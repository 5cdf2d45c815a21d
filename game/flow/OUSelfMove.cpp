/*
 * Registers the component type and adds no behaviour of its own.
 */
#include "game/flow/OUSelfMove.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUSelfMove);

}  // namespace game
