#include "apps/game/SdkLogin.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/debug/ADController.h"
#include "game/flow/GameInit.h"
#include "game/sdk/GameSdkFacade.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/HostHooks.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/views/SDKUIManager.h"

namespace game_app {
namespace Platform = Torvik::Bramble::Platform;
namespace RvSDK = Torvik::Bramble::RvSDK;

void StartSdk(std::function<void(bool ok)> loggedIn) {
    // The host reads the reward layer's hooks as it starts.
    RvSDK::HostHooks::Install();
    // The reward views' parent, kept across scenes like the host.
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create(RvSDK::SDKUIManager::kUIRootName));
    engine::GameObject::Create("SDKGaming")->AddComponent<Platform::SDKGaming>();
    // Once the first scene is loaded: the game scene logs in from its
    // start-up, after its network check; other scenes log in at once.
    auto started = std::make_shared<bool>(false);
    engine::Runtime::Get().scenes().sceneLoaded.push_back(
        [started, loggedIn](engine::Scene*, engine::LoadSceneMode) {
            if (*started) return;
            *started = true;
            if (game::GameInit* init = game::GameInit::I()) {
                init->initSdk = [loggedIn](game::GameInit::Action success, game::GameInit::Action fail) {
                    LogIn(loggedIn, std::move(success), std::move(fail));
                };
                return;
            }
            LogIn(loggedIn);
        });
}

void OpenLogAtStart() {
    if (const auto config = RvSDK::SDKConfig::Instance()) config->loginConfig.isOpenLog = true;
}

void OpenTestPanel() {
    engine::GameObject* panel = engine::GameObject::Create("ADController");
    engine::GameObject::DontDestroyOnLoad(panel);
    panel->AddComponent<game::ADController>();
}

void LogIn(std::function<void(bool ok)> loggedIn, std::function<void()> success, std::function<void()> fail) {
    game::GameSdkFacade::Instance().InitSDK(
        [loggedIn, success] {
            // Only the account's number is shown: the record holds its token.
            const auto& info = RvSDK::FrameConst::loginInfo();
            engine::Log::Infof("game: login ok, user {}", info ? info->accountDto.userId : 0);
            if (loggedIn) loggedIn(true);
            if (success) success();
        },
        [loggedIn, fail] {
            engine::Log::Error("game: login failed");
            if (loggedIn) loggedIn(false);
            if (fail) fail();
        });
}

}  // namespace game_app
