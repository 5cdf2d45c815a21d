/*
 * Shows the award and balance held by SettlementModel and lets the player double the award by
 * watching a rewarded video. OnGet either closes the popup or locks it and runs PlayDouble, whose
 * close callback leads to RequestDouble once the video was watched. The lock spans both the video
 * and the request, and each ending that leaves the view open releases it. Both buttons leave
 * through Close.
 */
#include "reward/core/views/interim/RvSettlementView.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "platform/web/RewardBoxApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/core/views/ViewReport.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::adCallbackType;

ENGINE_REGISTER_COMPONENT(RvSettlementView);

// Layout and OnGet share this test, so the video icon is visible exactly when the get button would
// start a video, as of the last Layout. Missing data or a missing award counts as not doublable.
bool CanDouble() {
    const auto& data = SettlementModel::Data();
    return data && data->award && data->award->doubles == 1;
}

}  // namespace

void RvSettlementView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("amountText", amountText);
    v.Field("balanceText", balanceText);
    v.Field("videoIcon", videoIcon);
    v.Field("getButton", getButton);
    v.Field("closeButton", closeButton);
}

void RvSettlementView::Start() {
    if (getButton) getButton->onClick.AddListener([this] { OnGet(); });
    if (closeButton) closeButton->onClick.AddListener([this] { OnNoThanks(); });
    Layout();
}

void RvSettlementView::OnEnable() {
    Layout();
}

void RvSettlementView::Layout() {
    const auto& data = SettlementModel::Data();
    if (amountText)
        amountText->text =
            data && data->award ? DoubleExtensions::ToCurrencyString(data->award->amount, true) : "";
    if (balanceText)
        balanceText->text =
            data && data->userCoin ? DoubleExtensions::ToCurrencyString(data->userCoin->coin, true) : "";
    if (videoIcon) videoIcon->SetActive(CanDouble());
}

void RvSettlementView::OnGet() {
    if (isLockView) return;
    SettlementModel::ReportEvent_rewardButtomClick(false);
    // With nothing to double, the get button just closes the popup.
    if (!CanDouble()) {
        Close();
        return;
    }
    isLockView = true;
    PlayDouble();
}

void RvSettlementView::PlayDouble() {
    engine::Handle<RvSettlementView> self(this);
    // Shared by the callbacks, since the finish events only record that the video was watched and
    // the close event decides. For example, playFinish then close requests the double; close alone
    // unlocks the buttons.
    auto watched = std::make_shared<bool>(false);
    auto callbacks = std::make_shared<AdCallbacks>();
    (*callbacks)[adCallbackType::playFinish] = [watched] { *watched = true; };
    (*callbacks)[adCallbackType::rewardFinish] = [watched] { *watched = true; };
    (*callbacks)[adCallbackType::close] = [self, watched] {
        if (!self) return;
        if (*watched)
            self->RequestDouble();
        else
            self->isLockView = false;
    };
    (*callbacks)[adCallbackType::loadFail] = [self] {
        if (self) self->isLockView = false;
    };
    AdModel::Play(std::string(SceneTypeName(SettlementModel::sceneType)), Platform::AdType::reward,
                  Platform::BannerType::size_smart, callbacks);
}

void RvSettlementView::RequestDouble() {
    engine::Handle<RvSettlementView> self(this);
    const double asked = engine::Time::realtimeSinceStartupAsDouble();
    SettlementModel::ReqDouble(
        [self, asked] {
            // Measured from the moment the request was made, and tracked even when the view has
            // gone meanwhile.
            SDKReport::TrackDoubleReward(engine::Time::realtimeSinceStartupAsDouble() - asked,
                                         PageName(SettlementModel::sceneType));
            if (!self) return;
            self->isLockView = false;
            self->Layout();
        },
        [self](const std::string& message) {
            // The server has already doubled this award, so the offer is withdrawn in the shared
            // data, ahead of the view test. With doubles going from 1 to 0, Layout hides the icon
            // and the next get click closes the popup.
            if (message == platform::reward_api::kAlreadyDoubledMessage && SettlementModel::data &&
                SettlementModel::data->award)
                SettlementModel::data->award->doubles = 0;
            if (!self) return;
            self->isLockView = false;
            self->Layout();
        });
}

void RvSettlementView::OnNoThanks() {
    if (isLockView) return;
    SettlementModel::ReportEvent_rewardButtomClick(true);
    Close();
}

void RvSettlementView::Close() {
    const auto& data = SettlementModel::Data();
    if (data && data->ads && data->ads->interstitial == 1 && !SettlementModel::isGetDoubleAward)
        AdModel::Play(std::string(SceneTypeName(SettlementModel::sceneType)), Platform::AdType::Interstitial,
                      Platform::BannerType::size_smart, nullptr);
    Destroy();
    // Listeners run after Destroy was called; the callback belongs to SettlementModel, so nothing
    // of the view is needed here.
    SettlementModel::closeCallback.Invoke();
}

}  // namespace Torvik::Bramble::RvSDK
