#include "game/debug/TestDailyTaskListener.h"

#include "engine/core/Log.h"
#include "game/debug/ADController.h"
#include "game/sdk/GameSdkFacade.h"
#include "reward/core/views/PopupBoxModel.h"

namespace game {

void TestDailyTaskListener::OnFail(const std::string& error) {
    TestViewListener::OnFail(error);
    if (name == ADController::kNoviceTaskName)
        Torvik::Bramble::RvSDK::PopupBoxModel::Instance().Show(nullptr);
}

void TestDailyTaskListener::OnDestroy() {
    TestViewListener::OnDestroy();
    if (name != ADController::kExtendsSignInName) return;
    if (const auto& guide = GameSdkFacade::hooks.dailyTaskShowGuideView)
        guide();
    else
        engine::Log::Warning("ADController: dailyTaskShowGuideView is not available");
}

}  // namespace game
