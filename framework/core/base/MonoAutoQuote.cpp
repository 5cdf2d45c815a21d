/*
 * Registers the marker component MonoAutoQuote with the engine's component registry.
 */
#include "framework/core/base/MonoAutoQuote.h"

#include "engine/core/ComponentRegistry.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(MonoAutoQuote);

}  // namespace Corvane
