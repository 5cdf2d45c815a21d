/*
 * Thin calls into the SDK layer for the program's start, which keep no state of their own here.
 */
#include "apps/game/SdkLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/debug/ADController.h"
#include "game/sdk/GameSdkFacade.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"

namespace game_app {
namespace RvSDK = Torvik::Bramble::RvSDK;

void OpenLogAtStart() {
    // Without a config instance the switch is dropped silently.
    if (const auto config = RvSDK::SDKConfig::Instance()) config->loginConfig.isOpenLog = true;
}

void OpenTestPanel() {
    engine::GameObject* panel = engine::GameObject::Create("ADController");
    engine::GameObject::DontDestroyOnLoad(panel);
    panel->AddComponent<game::ADController>();
}

void LogIn(std::function<void(bool ok)> loggedIn, std::function<void()> success, std::function<void()> fail) {
    // Each lambda holds copies of the callbacks it needs, so they still work if the answer comes
    // after LogIn has returned. They are tested before use because calling an empty std::function
    // throws, and `success` and `fail` are empty by default.
    game::GameSdkFacade::Instance().InitSDK(
        [loggedIn, success] {
            // Only the account's number is shown: the record holds its token.
            const auto& info = RvSDK::FrameConst::loginInfo();
            // A missing login record is logged as user 0.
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
