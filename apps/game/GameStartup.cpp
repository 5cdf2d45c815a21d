#include "apps/game/GameStartup.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/game/SdkLogin.h"
#include "apps/game/Seams.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/flow/GameInit.h"
#include "game/scene/GameLinks.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/ConfigManager.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/TimerManager.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/RvLog.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/interim/RvRateView.h"
#include "reward/features/signin/SignInModel.h"

namespace game_app {
namespace {

namespace Platform = Torvik::Bramble::Platform;
namespace RvSDK = Torvik::Bramble::RvSDK;

// The host's start steps: the views' camera, then the SDK's sound player
// on an object of its own that survives scene loads.
void StartHost(Platform::SDKGaming& host) {
    RvSDK::SDKUIManager::Instance().UICamera(host.uiCamera.get());
    if (RvSDK::AudioManager::Instance()) return;
    engine::GameObject* player = engine::GameObject::Create(RvSDK::AudioManager::kObjectName);
    engine::GameObject::DontDestroyOnLoad(player);
    player->AddComponent<RvSDK::AudioManager>();
}

// The SDK host and the request client read the reward layer's services.
void FillHost() {
    Platform::SDKGaming::hostCreated = &StartHost;
    // A host made before the hooks were set has missed its start steps.
    if (auto* host = Platform::SDKGaming::instance()) StartHost(*host);
    Platform::SDKGaming::showLogView = &RvSDK::RvLog::Open;
    Platform::SDKGaming::timerTick = [] { RvSDK::TimerManager::Instance().DoUpdate(); };
    Platform::SDKGaming::onlineMinutesReport = [](int minutes) {
        RvSDK::SDKReport::TrackOnlineTime(minutes);
    };
    // The request client's server and the banner's placement.
    RvSDK::ConfigManager::InstallHooks();
    // The login's steps open the offline box and the sign-in calendar.
    RvSDK::OfflineBoxModel::InstallHooks();
    RvSDK::SignInModel::InstallHooks();
    // Requests carry the login's signed header; none is sent before it.
    Platform::SdkWebUtil::loginAdHeader = [] { return RvSDK::FrameConst::AdHeader(); };
    // Without settings there are no coin systems.
    Platform::SdkWebUtil::currencyIcons = [] {
        std::vector<Platform::SdkWebUtil::CurrencyIcon> icons;
        if (const auto config = RvSDK::SDKConfig::Instance())
            for (const RvSDK::CoinCodes& coin : config->currencyConfig)
                icons.push_back({coin.sysCode, coin.image});
        return icons;
    };
}

// What the bridge reads from the SDK's settings, login and views.
void FillBridge() {
    // Without settings (their load logged the error) the native side gets an empty object.
    Platform::BridgeHooks::loginConfigJson = [] {
        const auto config = RvSDK::SDKConfig::Instance();
        return config ? config->loginConfig.ToJson().dump() : std::string("{}");
    };
    Platform::BridgeHooks::coinServerHost = [] { return RvSDK::FrameConst::CoinServerHost(); };
    Platform::BridgeHooks::openRateView = &RvSDK::RvRateView::ShowView;
    Platform::BridgeHooks::openUrl = [](const std::string& url) {
        if (!engine::Application::OpenURL(url)) engine::Log::Errorf("game: could not open {}", url);
    };
    // The account's invite code, with the share texts of the extensions.
    Platform::BridgeHooks::inviteShare = [] {
        Platform::InviteShare share;
        if (Platform::BridgeHooks::inviteShareTexts) {
            Platform::InviteShareTexts texts = Platform::BridgeHooks::inviteShareTexts();
            share.shareConfig = std::move(texts.shareConfig);
            share.ShareContents = std::move(texts.ShareContents);
        } else {
            engine::Log::Warning("game: the invitation has no share texts yet");
        }
        const auto& login = RvSDK::FrameConst::loginInfo();
        if (login) share.inviteCode = login->accountDto.inviteCode;
        return share;
    };
}

// The game scene's start-up logs in through the login below, and its
// parts are linked; the seam check runs once the start-up is done.
void LinkGameScene(game::GameInit& init, std::shared_ptr<std::function<void()>> playable) {
    game::LinkGameScene();
    init.onLoaded = [loaded = std::move(init.onLoaded), playable] {
        if (loaded) loaded();
        CheckSeams();
        if (*playable) std::exchange(*playable, nullptr)();
    };
}

}  // namespace

void InstallSeams() {
    // The native classes the bridge calls: the desktop device side.
    Platform::DesktopDevice::EnsureInstalled();
    FillHost();
    FillBridge();
}

void LinkScenes(std::function<void(bool ok)> loggedIn, std::function<void()> playable) {
    // Once the first scene is loaded: the game scene logs in from its
    // start-up, after its network check; other scenes log in at once.
    auto started = std::make_shared<bool>(false);
    auto firstPlayable = std::make_shared<std::function<void()>>(std::move(playable));
    engine::Runtime::Get().scenes().sceneLoaded.Add(
        [started, loggedIn, firstPlayable](engine::Scene*, engine::LoadSceneMode) {
            game::GameInit* init = game::GameInit::I();
            if (init) LinkGameScene(*init, firstPlayable);
            if (*started) return;
            *started = true;
            if (!init) {
                LogIn(loggedIn);
                return;
            }
            init->initSdk = [loggedIn](game::GameInit::Action success, game::GameInit::Action fail) {
                LogIn(loggedIn, std::move(success), std::move(fail));
            };
        });
}

void StartGame(std::function<void(bool ok)> loggedIn, std::function<void()> playable) {
    InstallSeams();
    // The reward views' parent, kept across scenes like the host.
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create(RvSDK::SDKUIManager::kUIRootName));
    engine::GameObject::Create("SDKGaming")->AddComponent<Platform::SDKGaming>();
    LinkScenes(std::move(loggedIn), std::move(playable));
}

}  // namespace game_app
