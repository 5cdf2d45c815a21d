/*
 * Logs an extension page's events under its name, and starts a follow-up for two particular page
 * names.
 */
#include "game/sdk/FacadeLogListener.h"

#include "engine/core/Log.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/SDKManager.h"

namespace game {

void FacadeLogListener::OnShow() {
    engine::Log::Infof("GameSdkFacade: {} shown", name);
}

void FacadeLogListener::OnOpen() {
    engine::Log::Infof("GameSdkFacade: {} opened", name);
}

void FacadeLogListener::OnFail(const std::string& error) {
    engine::Log::Warningf("GameSdkFacade: {} failed: {}", name, error);
    // OpenPopupBox passes a FacadeSceneListener, so a failure of the popup box does not come back
    // here and loop.
    if (name == GameSdkFacade::kNoviceTaskView) GameSdkFacade::Instance().OpenPopupBox();
}

void FacadeLogListener::OnHide() {}

void FacadeLogListener::OnDestroy() {
    if (name != GameSdkFacade::kNewcomerWelfareView) return;
    if (SDKManager* manager = SDKManager::Instance()) manager->GuideNewcomer();
}

}  // namespace game
