#include "reward/core/services/HostHooks.h"

#include "engine/core/GameObject.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/ConfigManager.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RvLog.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/TimerManager.h"
#include "reward/core/views/RvRateView.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {
namespace {

void HandCamera(Platform::SDKGaming& host) {
    SDKUIManager::Instance().UICamera(host.uiCamera.get());
}

// The host's start steps: the views' camera, then the SDK's sound player
// on an object of its own that survives scene loads.
void StartHost(Platform::SDKGaming& host) {
    HandCamera(host);
    if (AudioManager::Instance()) return;
    engine::GameObject* player = engine::GameObject::Create(AudioManager::kObjectName);
    engine::GameObject::DontDestroyOnLoad(player);
    player->AddComponent<AudioManager>();
}

}  // namespace

void HostHooks::Install() {
    Platform::SDKGaming::hostCreated = &StartHost;
    // A host made before the hooks were set has missed its start steps.
    if (auto* host = Platform::SDKGaming::instance()) StartHost(*host);
    ViewModelBase::hooks.playSound = [](const std::string& sound, float volume) {
        if (auto* player = AudioManager::Instance()) player->SoundPlay(sound, volume);
    };
    Platform::BridgeHooks::openRateView = &RvRateView::ShowView;
    Platform::SDKGaming::showLogView = &RvLog::Open;
    Platform::SDKGaming::timerTick = [] { TimerManager::Instance().DoUpdate(); };
    Platform::SDKGaming::onlineMinutesReport = [](int minutes) { SDKReport::TrackOnlineTime(minutes); };
    // Without settings (their load logged the error) the native side gets an empty object.
    Platform::BridgeHooks::loginConfigJson = [] {
        const auto config = SDKConfig::Instance();
        return config ? config->loginConfig.ToJson().dump() : std::string("{}");
    };
    Platform::BridgeHooks::coinServerHost = [] { return FrameConst::CoinServerHost(); };
    // Requests carry the login's signed header; none is sent before it.
    Platform::SdkWebUtil::loginAdHeader = [] { return FrameConst::AdHeader(); };
    ConfigManager::InstallHooks();
    // Without settings there are no coin systems.
    Platform::SdkWebUtil::currencyIcons = [] {
        std::vector<Platform::SdkWebUtil::CurrencyIcon> icons;
        if (const auto config = SDKConfig::Instance())
            for (const CoinCodes& coin : config->currencyConfig) icons.push_back({coin.sysCode, coin.image});
        return icons;
    };
}

}  // namespace Torvik::Bramble::RvSDK
