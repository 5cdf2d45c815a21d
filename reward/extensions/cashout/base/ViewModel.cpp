/*
 * Takes an extension page from request to view. ShowScene stores the listener and scene, the
 * model's ReqStar can post through PostAndOpen, and a reply that reads opens the view before the
 * success callback runs. The failure paths tell the listener and run the fail callback, with no
 * view opened. The stored sceneType ties the steps together, since ShowView, DestroyView and the
 * error log all read it.
 */
#include "reward/extensions/cashout/base/ViewModel.h"

#include <utility>

#include "engine/core/Log.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/cashout/base/ExtendsPageReport.h"
#include "reward/extensions/cashout/base/RvSDKExtends.h"

namespace Torvik::Bramble::RvSDKExtends {

void ViewModelBase::ShowView() {
    ReportEvent_pageShow(sceneType);
    RvSDK::SDKUIManager::Instance().ShowView(sceneType, listener);
}

void ViewModelBase::DestroyView() {
    RvSDK::SDKUIManager::Instance().DestroyView(sceneType);
}

bool ViewModelBase::ViewIsShow(RvSDK::ExtendsSceneType scene) const {
    return RvSDK::SDKUIManager::Instance().IsShow(scene);
}

void ViewModelBase::ShowLoading() {
    RvSDKExtends::ShowLoading();
}

void ViewModelBase::HideLoading() {
    RvSDKExtends::HideLoading();
}

void ViewModelBase::ReportEvent_pageShow(RvSDK::ExtendsSceneType scene) {
    ExtendsPageReport::Send(ExtendsPageReport::kPageShowEvent, scene);
}

void ViewModelBase::ShowScene(RvSDK::ExtendsSceneType scene, ListenerPtr newListener) {
    // Returning before the assignments leaves the listener and scene of the shown view as they
    // were.
    if (ViewIsShow(scene)) return;
    listener = std::move(newListener);
    sceneType = scene;
    ReqStar(nullptr, nullptr);
}

void ViewModelBase::PostAndOpen(const std::string& path, const std::string& body, Action success, Action fail,
                                std::function<bool(const nlohmann::json& data)> store) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    // A weak pointer keeps a pending request from prolonging the model's life. The lock must come
    // before store, because the one from RequestAndOpen holds a raw pointer to the model.
    const std::weak_ptr<ViewModelBase> model = self;
    RvSDK::RewardRequest::Post(
        RvSDK::FrameConst::ServerHost() + path, body,
        [model, store = std::move(store)](const Platform::ReplyEnvelope& reply) {
            const auto self = model.lock();
            if (!self) return;
            self->HideLoading();
            if (!reply.ok) {
                self->Fail(reply.message);
                self->ReqFailCallback();
                return;
            }
            // An ok reply can still end as a failure here: store returns false and ShowView is
            // skipped.
            if (!store(reply.data)) {
                engine::Log::Errorf("{}: {}", RvSDK::ExtendsSceneTypeName(self->sceneType), kBadDataError);
                self->Fail(kBadDataError);
                self->ReqFailCallback();
                return;
            }
            self->ShowView();
            self->ReqSuccessCallback();
        },
        [model](const std::string& error) {
            const auto self = model.lock();
            if (!self) return;
            self->HideLoading();
            self->Fail(error);
            self->ReqFailCallback();
        });
}

}  // namespace Torvik::Bramble::RvSDKExtends
