/*
 * Connects the facade's box hooks to the reward SDK's box models. InstallBoxHooks must run before
 * a hook is used, and again after GameSdkFacade::ResetForTests, which replaces the whole hook set.
 */
#include "game/sdk/FacadeBoxHooks.h"

#include "game/sdk/GameSdkFacade.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/GiftBoxHooks.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"

namespace game {

void InstallBoxHooks() {
    using namespace Torvik::Bramble::RvSDK;
    GiftBoxHooks::Install();
    auto& hooks = GameSdkFacade::hooks;
    // Each show hook takes its listener by value and moves it on to the model, so the hook keeps
    // no share in it.
    hooks.floatBoxShow = [](GameSdkFacade::ListenerPtr listener) {
        FloatModel::Instance().Show(std::move(listener));
    };
    hooks.bubbleBoxShow = [](float x, float y, float z, GameSdkFacade::ListenerPtr listener) {
        BubbleModel::Instance().Show(engine::Vector3(x, y, z), std::move(listener));
    };
    hooks.popupBoxShowWithoutLoading = [](GameSdkFacade::ListenerPtr listener) {
        PopupBoxModel::Instance().ShowWithoutLoading(std::move(listener));
    };
    hooks.offlineBoxAutoShow = [](GameSdkFacade::ListenerPtr listener) {
        OfflineBoxModel::Instance().AutoShow(std::move(listener));
    };
    hooks.floatBoxRemove = [] { FloatModel::Instance().Remove(); };
    hooks.bubbleBoxRemove = [] { BubbleModel::Instance().Remove(); };
}

}  // namespace game
