#pragma once
// The view of the loading scene, shown while a reward request runs.

#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvLoadingView : public RvView {
    ENGINE_COMPONENT(RvLoadingView)
};

}  // namespace Torvik::Bramble::RvSDK
