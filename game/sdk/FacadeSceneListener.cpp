/*
 * Logs when a reward view is shown, opened and destroyed, using the text name of its scene type; a
 * failure or a hide is accepted without a log line.
 */
#include "game/sdk/FacadeSceneListener.h"

#include "engine/core/Log.h"

namespace game {

void FacadeSceneListener::OnShow() {
    engine::Log::Infof("GameSdkFacade: view shown: {}", Torvik::Bramble::RvSDK::SceneTypeName(sceneType));
}

void FacadeSceneListener::OnOpen() {
    engine::Log::Infof("GameSdkFacade: view opened: {}", Torvik::Bramble::RvSDK::SceneTypeName(sceneType));
}

void FacadeSceneListener::OnFail(const std::string&) {}

void FacadeSceneListener::OnHide() {}

void FacadeSceneListener::OnDestroy() {
    engine::Log::Infof("GameSdkFacade: view destroyed: {}", Torvik::Bramble::RvSDK::SceneTypeName(sceneType));
}

}  // namespace game
