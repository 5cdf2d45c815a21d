/*
 * Opens the floating gift box under the same two conditions on both Show overloads, and leaves its
 * start and claim to the shared gift-box functions.
 */
#include "reward/core/views/FloatModel.h"

#include "reward/core/services/RvSDK.h"
#include "reward/core/views/GiftBoxRequests.h"

namespace Torvik::Bramble::RvSDK {

bool FloatModel::CanShow() const {
    return !ViewIsShow(SceneType::FloatBox) && RvSDK::SceneEntrance(SceneType::FloatBox);
}

void FloatModel::Show(std::vector<engine::Vector3> path, ListenerPtr newListener) {
    if (!CanShow()) return;
    // Set before the view can open; a refused show leaves the path of the current box alone.
    paths = std::move(path);
    Show(std::move(newListener));
}

void FloatModel::Show(ListenerPtr newListener) {
    if (!CanShow()) return;
    listener = std::move(newListener);
    // ReqStar picks the built-in record by this scene, so it has to be set first.
    sceneType = SceneType::FloatBox;
    ReqStar(nullptr, nullptr);
}

void FloatModel::ReqStar(Action success, Action fail) {
    gift_box::ReqStar(*this, std::move(success), std::move(fail), false);
}

void FloatModel::ReqFinished(Action success, Action fail) {
    gift_box::ReqFinished(*this, GetReqParam(), true, std::move(success), std::move(fail));
}

}  // namespace Torvik::Bramble::RvSDK
