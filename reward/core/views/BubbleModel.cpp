/*
 * Opens the bubble gift box when its scene is allowed and not already showing, then leaves the
 * start and claim requests to the shared gift-box functions.
 */
#include "reward/core/views/BubbleModel.h"

#include "reward/core/services/RvSDK.h"
#include "reward/core/views/GiftBoxRequests.h"

namespace Torvik::Bramble::RvSDK {

bool BubbleModel::CanShow() const {
    return !ViewIsShow(SceneType::BubbleBox) && RvSDK::SceneEntrance(SceneType::BubbleBox);
}

void BubbleModel::Show(engine::Vector3 pos, ListenerPtr newListener) {
    if (!CanShow()) return;
    // Stored only after the check, so a refused show does not move a bubble already on screen.
    showPos = pos;
    Show(std::move(newListener));
}

void BubbleModel::Show(ListenerPtr newListener) {
    if (!CanShow()) return;
    listener = std::move(newListener);
    // Must be set before ReqStar, which looks up the start record by scene.
    sceneType = SceneType::BubbleBox;
    ReqStar(nullptr, nullptr);
}

void BubbleModel::ReqStar(Action success, Action fail) {
    gift_box::ReqStar(*this, std::move(success), std::move(fail), false);
}

void BubbleModel::ReqFinished(Action success, Action fail) {
    gift_box::ReqFinished(*this, GetReqParam(), true, std::move(success), std::move(fail));
}

}  // namespace Torvik::Bramble::RvSDK
