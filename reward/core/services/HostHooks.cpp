#include "reward/core/services/HostHooks.h"

#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/TimerManager.h"
#include "reward/core/views/SDKUIManager.h"

namespace Torvik::Bramble::RvSDK {
namespace {

void HandCamera(Platform::SDKGaming& host) {
    SDKUIManager::Instance().UICamera(host.uiCamera.get());
}

}  // namespace

void HostHooks::Install() {
    Platform::SDKGaming::hostCreated = &HandCamera;
    // A host made before the hooks were set has missed its start step.
    if (auto* host = Platform::SDKGaming::instance()) HandCamera(*host);
    Platform::SDKGaming::timerTick = [] { TimerManager::Instance().DoUpdate(); };
    Platform::SDKGaming::onlineMinutesReport = [](int minutes) { SDKReport::TrackOnlineTime(minutes); };
    // Without settings (their load logged the error) the native side gets an empty object.
    Platform::BridgeHooks::loginConfigJson = [] {
        const auto config = SDKConfig::Instance();
        return config ? config->loginConfig.ToJson().dump() : std::string("{}");
    };
}

}  // namespace Torvik::Bramble::RvSDK
