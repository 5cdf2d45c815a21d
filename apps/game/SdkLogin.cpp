#include "apps/game/SdkLogin.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/SDKConfig.h"

namespace game_app {
namespace Platform = Torvik::Bramble::Platform;

void StartSdk(std::function<void(bool ok)> loggedIn) {
    Platform::BridgeHooks::loginConfigJson = [] {
        const auto config = Torvik::Bramble::RvSDK::SDKConfig::Instance();
        return config ? config->loginConfig.ToJson().dump() : std::string("{}");
    };
    engine::GameObject::Create("SDKGaming")->AddComponent<Platform::SDKGaming>();
    LogIn(std::move(loggedIn));
}

void LogIn(std::function<void(bool ok)> loggedIn) {
    Platform::PlatformUtil::GetInstance().SDKInit([loggedIn](const std::string& payload) {
        const std::string status = payload.substr(0, payload.find('|'));
        if (status != Platform::PlatformUtil::kSuccessMarker) {
            engine::Log::Error("game: login failed");
            if (loggedIn) loggedIn(false);
            return;
        }
        // Only the account's number is shown: the record holds its token.
        const std::size_t start = std::min(payload.size(), status.size() + 1);
        const std::string info = payload.substr(start, payload.find('|', start) - start);
        const auto record = nlohmann::json::parse(info, nullptr, false);
        nlohmann::json user;
        if (record.is_object() && record.contains("accountDto") && record["accountDto"].is_object())
            user = record["accountDto"].value("userId", nlohmann::json());
        engine::Log::Infof("game: login ok, user {}", user.dump());
        if (loggedIn) loggedIn(true);
    });
}

}  // namespace game_app
