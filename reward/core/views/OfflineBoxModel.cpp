/*
 * Starts the offline box by two routes that meet in AutoShow: Show, which applies its three checks
 * first, and the hook set by InstallHooks, which skips them. The listener and scene are stored
 * before ReqStar because the shared gift_box request receives the model itself.
 */
#include "reward/core/views/OfflineBoxModel.h"

#include "reward/core/services/RvSDK.h"
#include "reward/core/views/GiftBoxRequests.h"

namespace Torvik::Bramble::RvSDK {

void OfflineBoxModel::Show(ListenerPtr newListener) {
    if (ViewIsShow(SceneType::OfflineBox) || !RvSDK::SceneEntrance(SceneType::OfflineBox) ||
        !RvSDK::CanPopOfflineBox())
        return;
    AutoShow(std::move(newListener));
}

void OfflineBoxModel::AutoShow(ListenerPtr newListener) {
    listener = std::move(newListener);
    sceneType = SceneType::OfflineBox;
    ReqStar(nullptr, nullptr);
}

void OfflineBoxModel::InstallHooks() {
    // Passes a null listener, so a listener left by an earlier Show is dropped.
    RvSDK::offlineBoxAutoShow = [] { Instance().AutoShow(nullptr); };
}

void OfflineBoxModel::ReqStar(Action success, Action fail) {
    gift_box::ReqStar(*this, std::move(success), std::move(fail), true);
}

void OfflineBoxModel::ReqFinished(Action success, Action fail) {
    gift_box::ReqFinished(*this, GetReqParam(), false, std::move(success), std::move(fail));
}

}  // namespace Torvik::Bramble::RvSDK
