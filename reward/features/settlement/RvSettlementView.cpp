/*
 * Draws the settled award and the balance from SettlementModel's shared data and decides what the
 * two buttons do. A tap on the take button runs GetAward, which either goes straight to CloseView
 * or plays a rewarded video, sends the double request and redraws. Closing ends in DestroySelf,
 * directly or from an interstitial's callbacks. isLockView covers these asynchronous stretches, so
 * that taps are ignored until a callback releases it. The callbacks hold engine handles instead of
 * bare pointers, because the view may be gone by the time they run.
 */
#include "reward/features/settlement/RvSettlementView.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/core/views/ViewReport.h"
#include "reward/features/common/ClickScale.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::adCallbackType;

ENGINE_REGISTER_COMPONENT(RvSettlementView);

void PlaySound(const char* name) {
    if (AudioManager* player = AudioManager::Instance()) player->SoundPlay(name, 1.0f);
}

// Evaluated at each tap, because RequestDouble can clear `doubles` in the shared data while the
// view is open.
bool CanDouble() {
    const auto& data = SettlementModel::data;
    return data && data->award && data->award->doubles == 1;
}

std::string Placement() {
    return std::string(SceneTypeName(SettlementModel::sceneType));
}

}  // namespace

void RvSettlementView::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("root", root);
    v.Field("getBtn", getBtn);
    v.Field("getLayout", getLayout);
    v.Field("playIcon", playIcon);
    v.Field("doubleIcon", doubleIcon);
    v.Field("awardLayout", awardLayout);
    v.Field("awardIcon", awardIcon);
    v.Field("awardTxt", awardTxt);
    v.Field("balanceLayout", balanceLayout);
    v.Field("balanceIcon", balanceIcon);
    v.Field("balanceTxt", balanceTxt);
    v.Field("closeBtn", closeBtn);
}

void RvSettlementView::Start() {
    if (getBtn) {
        getBtn->onClick.AddListener([this] { GetAward(); });
        OpenClickScale(*getBtn, "RvSettlementView");
    }
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            // CloseView does not test the lock itself, so its callers have to do it first.
            if (isLockView) return;
            SettlementModel::ReportEvent_rewardButtomClick(true);
            CloseView();
        });
    // Set only now, so an OnEnable that comes ahead of Start draws nothing and the first show gets
    // one draw and one settle sound.
    started_ = true;
    Layout(false);
}

void RvSettlementView::OnEnable() {
    // Shown again after it was hidden: the settlement may be a new one.
    if (started_) Layout(false);
}

void RvSettlementView::Layout(bool success) {
    const auto& data = SettlementModel::data;
    // With no data or no award the view is still drawn: the amount is 0, the currency icon stays
    // as it was, and the play icons and the close button are hidden.
    const std::optional<KpAward> award = data ? data->award : std::nullopt;
    UpdatePlayBtn(award && award->doubles == 1, success);
    if (awardTxt) awardTxt->text = DoubleExtensions::ToCurrencyString(award ? award->amount : 0, true);
    if (balanceTxt)
        balanceTxt->text =
            DoubleExtensions::ToCurrencyString(data && data->userCoin ? data->userCoin->coin : 0, true);
    if (award) Platform::SdkWebUtil::SetCurrencyIcon(awardIcon.get(), award->sysCode, award->sysIcon);
    PlaySound(kSettleSound);
}

void RvSettlementView::UpdatePlayBtn(bool isPlay, bool success) {
    if (playIcon) playIcon->SetActive(isPlay);
    if (doubleIcon) doubleIcon->SetActive(isPlay);
    // Closing without the double is offered only while the double is open: isPlay true with
    // success false shows the button, any other pair hides it.
    if (closeBtn) closeBtn->gameObject()->SetActive(isPlay && !success);
    // Rebuilt after the toggles, so that the layout is measured with the icons in their new state.
    if (getLayout) engine::LayoutRebuilder::Rebuild(getLayout->rectTransform());
}

void RvSettlementView::GetAward() {
    PlaySound(kEnsureSound);
    // Tested after the sound, so a tap on a locked view is still heard but does nothing else.
    if (isLockView) return;
    SettlementModel::ReportEvent_rewardButtomClick(false);
    if (!CanDouble()) {
        CloseView();
        return;
    }
    // Locked before the ad is started: if a failure callback ran inside Play, a lock set
    // afterwards would never be released.
    isLockView = true;
    PlayDouble();
}

void RvSettlementView::PlayDouble() {
    engine::Handle<RvSettlementView> self(this);
    auto unlock = [self] {
        if (self) self->isLockView = false;
    };
    // The first callback goes on to the request and keeps the lock. The other two only release it,
    // so the user can tap again.
    auto callbacks = AdModel::RewardedVideo(
        [self] {
            if (self) self->RequestDouble();
        },
        unlock, unlock);
    AdModel::Play(Placement(), Platform::AdType::reward, Platform::BannerType::size_smart, callbacks);
}

void RvSettlementView::RequestDouble() {
    engine::Handle<RvSettlementView> self(this);
    // The start of the round trip that is reported on success: asked at 12.0 and answered at 12.8
    // reports 0.8.
    const double asked = engine::Time::realtimeSinceStartupAsDouble();
    SettlementModel::ReqDouble(
        [self, asked] {
            if (!self) return;
            SDKReport::TrackDoubleReward(engine::Time::realtimeSinceStartupAsDouble() - asked,
                                         PageName(SettlementModel::sceneType));
            self->Layout(true);
            self->isLockView = false;
        },
        [self](const std::string& message) {
            if (!self) return;
            // An award that was already doubled counts as settled. The flag is cleared before the
            // redraw because Layout reads it, and the next tap then finds CanDouble false and
            // closes. Any other message changes nothing on screen and just unlocks the view for
            // another try.
            if (message == platform::reward_api::kAlreadyDoubledMessage) {
                if (SettlementModel::data && SettlementModel::data->award)
                    SettlementModel::data->award->doubles = 0;
                self->Layout(true);
            }
            self->isLockView = false;
        });
}

void RvSettlementView::CloseView() {
    const auto& data = SettlementModel::data;
    // An interstitial is due only when the ads record has it set to 1 and the award was not
    // doubled; missing data or a missing ads record closes at once.
    if (!data || !data->ads || data->ads->interstitial != 1 || SettlementModel::isGetDoubleAward) {
        DestroySelf();
        return;
    }
    isLockView = true;
    engine::Handle<RvSettlementView> self(this);
    auto destroy = [self] {
        if (self) self->DestroySelf();
    };
    // Failing to load, failing to show and being closed all lead to destroy, so none of them
    // leaves the view locked on screen. The end of playback does nothing, as the view waits for
    // the close.
    auto callbacks = std::make_shared<AdCallbacks>();
    (*callbacks)[adCallbackType::loadShow] = [] {};
    (*callbacks)[adCallbackType::playFinish] = [] {};
    (*callbacks)[adCallbackType::loadFail] = destroy;
    (*callbacks)[adCallbackType::willShowFail] = destroy;
    (*callbacks)[adCallbackType::close] = destroy;
    AdModel::Play(Placement(), Platform::AdType::Interstitial, Platform::BannerType::size_smart, callbacks);
}

void RvSettlementView::DestroySelf() {
    // Once: the view lives on until the frame ends.
    if (destroyed_) return;
    // Set before the callback runs, so a call that comes back here from it returns at the guard.
    destroyed_ = true;
    Destroy();
    // closeCallback is reached through the model, not through this object, so nothing of the view
    // is read after Destroy.
    SettlementModel::closeCallback.Invoke();
}

}  // namespace Torvik::Bramble::RvSDK
