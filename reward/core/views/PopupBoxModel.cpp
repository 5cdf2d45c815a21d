/*
 * Runs the popup box for itself or for another scene, with source carrying that choice from the
 * opening to the claim and the settlement. Show sets source to the popup box and goes through the
 * start request, while BoxToShow takes the data from its caller and goes straight to ShowView.
 */
#include "reward/core/views/PopupBoxModel.h"

#include "engine/core/Log.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/views/GiftBoxRequests.h"
#include "reward/core/views/SettlementModel.h"

namespace Torvik::Bramble::RvSDK {

void PopupBoxModel::Show(ListenerPtr newListener) {
    if (ViewIsShow(SceneType::PopupBox) || !RvSDK::SceneEntrance(SceneType::PopupBox)) return;
    listener = std::move(newListener);
    sceneType = SceneType::PopupBox;
    source = SceneType::PopupBox;
    ReqStar(nullptr, nullptr);
}

void PopupBoxModel::ShowWithLoading(ListenerPtr newListener) {
    // The flag is set before Show and outlives the call, even when Show returns early, so a later
    // plain Show uses the last choice.
    isLoading = true;
    Show(std::move(newListener));
}

void PopupBoxModel::ShowWithoutLoading(ListenerPtr newListener) {
    isLoading = false;
    Show(std::move(newListener));
}

void PopupBoxModel::BoxToShow(SceneType type, KpDataCommon data, ListenerPtr newListener) {
    source = type;
    commonData = std::move(data);
    listener = std::move(newListener);
    sceneType = SceneType::PopupBox;
    ShowView();
}

void PopupBoxModel::ShowSettlement() {
    PlayAwardSound();
    SettlementModel::Show(commonData, source);
}

void PopupBoxModel::ReqStar(Action success, Action fail) {
    gift_box::ReqStar(*this, std::move(success), std::move(fail), false);
}

void PopupBoxModel::ReqFinished(Action success, Action fail) {
    std::string body = GetReqParam();
    // None and a source without a map entry both keep the body from GetReqParam, but only the
    // missing entry is logged.
    if (source != SceneType::None) {
        const auto& codes = FrameConst::gameCodeMap();
        if (const auto it = codes.find(source); it != codes.end())
            body = ReqParamOf(it->second);
        else
            engine::Log::Errorf("PopupBox: the source {} has no game code; claimed as the popup box",
                                SceneTypeName(source));
    }
    gift_box::ReqFinished(*this, body, false, std::move(success), std::move(fail));
}

}  // namespace Torvik::Bramble::RvSDK
