#include "platform/bridge/PlatformUtil.h"

#include "platform/bridge/PlatformUtilAndroid.h"

namespace Torvik::Bramble::Platform {

PlatformUtil& PlatformUtil::GetInstance() {
    if (!instance) instance = std::make_unique<PlatformUtilAndroid>();
    return *instance;
}

void PlatformUtil::ResetForTests() {
    instance.reset();
}

}  // namespace Torvik::Bramble::Platform
