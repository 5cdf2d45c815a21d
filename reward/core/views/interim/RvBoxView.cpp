/*
 * Shows one gift box and claims it through the model that ModelOf picks from the view's scene.
 * Layout fills in the amount on start and on each enable. Claim takes the view's lock and sends
 * the request; success opens a settlement where needed and destroys the view, while failure
 * releases the lock for another try. Close does nothing while that lock is held.
 */
#include "reward/core/views/interim/RvBoxView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvBoxView);

void RvBoxView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("amountText", amountText);
    v.Field("claimButton", claimButton);
    v.Field("closeButton", closeButton);
}

ViewModelBase* RvBoxView::ModelOf(SceneType scene) {
    switch (scene) {
        case SceneType::BubbleBox:
            return &BubbleModel::Instance();
        case SceneType::FloatBox:
            return &FloatModel::Instance();
        case SceneType::OfflineBox:
            return &OfflineBoxModel::Instance();
        case SceneType::PopupBox:
            return &PopupBoxModel::Instance();
        default:
            return nullptr;
    }
}

void RvBoxView::Start() {
    if (claimButton) claimButton->onClick.AddListener([this] { Claim(); });
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
    Layout();
}

void RvBoxView::OnEnable() {
    Layout();
}

// A missing model, common data or award is tolerated: without a model the old text stays, without
// an award it becomes empty.
void RvBoxView::Layout() {
    const ViewModelBase* model = ModelOf(sceneType);
    if (!amountText || !model) return;
    const bool award = model->commonData && model->commonData->award;
    amountText->text =
        award ? DoubleExtensions::ToCurrencyString(model->commonData->award->amount, true) : "";
}

void RvBoxView::Claim() {
    ViewModelBase* model = ModelOf(sceneType);
    if (!model) {
        engine::Log::Errorf("RvBoxView: {} is no gift box", SceneTypeName(sceneType));
        return;
    }
    if (isLockView) return;
    // Locked before the request goes out, so a second tap cannot claim twice and Close cannot
    // destroy the view midway.
    isLockView = true;
    const SceneType scene = sceneType;
    // The reply may come after the view is gone. The model's steps therefore use the captured
    // scene and model, and only the view's own steps test the handle.
    engine::Handle<RvBoxView> self(this);
    model->ReqFinished(
        [self, scene, model] {
            // The bubble and floating boxes open their settlement themselves.
            if (scene == SceneType::PopupBox) PopupBoxModel::Instance().ShowSettlement();
            if (scene == SceneType::OfflineBox) model->ShowSettlement();
            if (scene != SceneType::OfflineBox) model->lastShowTime = ViewModelBase::Now();
            if (self) self->Destroy();
        },
        [self] {
            if (self) self->isLockView = false;
        });
}

void RvBoxView::Close() {
    if (isLockView) return;
    // Of the four boxes, only the popup box records a dismissal as its last show time.
    if (ViewModelBase* model = ModelOf(sceneType); model && sceneType == SceneType::PopupBox)
        model->lastShowTime = ViewModelBase::Now();
    ReportEvent_buttomClickCancel();
    Destroy();
}

}  // namespace Torvik::Bramble::RvSDK
