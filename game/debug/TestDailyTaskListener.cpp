/*
 * Adds one reaction to a failed view and one to a destroyed view, each after the base listener has
 * logged the event; the name given to the listener decides whether the reaction applies.
 */
#include "game/debug/TestDailyTaskListener.h"

#include "game/debug/ADController.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/HookCall.h"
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
    HookCall{"ADController"}(GameSdkFacade::hooks.dailyTaskShowGuideView, "dailyTaskShowGuideView");
}

}  // namespace game
