/*
 * Forwards the request for the rating prompt to the platform bridge's shared instance.
 */
#include "reward/core/views/RateGuideModel.h"

#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::RvSDK {

void RateGuideModel::OpenRateGuide() {
    Platform::PlatformUtil::GetInstance().OpenRateGuide();
}

}  // namespace Torvik::Bramble::RvSDK
