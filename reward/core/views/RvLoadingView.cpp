/*
 * Registers the loading view, which adds no behaviour to RvView.
 */
#include "reward/core/views/RvLoadingView.h"

#include "engine/core/ComponentRegistry.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvLoadingView);

}  // namespace Torvik::Bramble::RvSDK
