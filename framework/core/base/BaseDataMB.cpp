/*
 * Registers the component that carries a data record with the engine.
 */
#include "framework/core/base/BaseDataMB.h"

#include "engine/core/ComponentRegistry.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(BaseDataMB);

}  // namespace Corvane
