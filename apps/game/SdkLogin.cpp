#include "apps/game/SdkLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/sdk/FacadeRewardHooks.h"
#include "game/sdk/GameSdkFacade.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/HostHooks.h"
#include "reward/core/views/SDKUIManager.h"

namespace game_app {
namespace Platform = Torvik::Bramble::Platform;
namespace RvSDK = Torvik::Bramble::RvSDK;

void StartSdk(std::function<void(bool ok)> loggedIn) {
    // The host reads the reward layer's hooks as it starts.
    RvSDK::HostHooks::Install();
    game::InstallRewardHooks();
    // The reward views' parent, kept across scenes like the host.
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create(RvSDK::SDKUIManager::kUIRootName));
    engine::GameObject::Create("SDKGaming")->AddComponent<Platform::SDKGaming>();
    LogIn(std::move(loggedIn));
}

void LogIn(std::function<void(bool ok)> loggedIn) {
    game::GameSdkFacade::Instance().InitSDK(
        [loggedIn] {
            // Only the account's number is shown: the record holds its token.
            const auto& info = RvSDK::FrameConst::loginInfo();
            engine::Log::Infof("game: login ok, user {}", info ? info->accountDto.userId : 0);
            if (loggedIn) loggedIn(true);
        },
        [loggedIn] {
            engine::Log::Error("game: login failed");
            if (loggedIn) loggedIn(false);
        });
}

}  // namespace game_app
