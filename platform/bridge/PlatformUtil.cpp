#include "platform/bridge/PlatformUtil.h"

#include "platform/bridge/PlatformUtilAndroid.h"
#include "platform/desktop/DesktopDevice.h"

namespace Torvik::Bramble::Platform {

PlatformUtil& PlatformUtil::GetInstance() {
    if (!instance) {
        DesktopDevice::EnsureInstalled();
        instance = std::make_unique<PlatformUtilAndroid>();
    }
    return *instance;
}

void PlatformUtil::ResetForTests() {
    instance.reset();
}

}  // namespace Torvik::Bramble::Platform
