/*
 * Runs a reward claim and shows what it paid. The placement overload of ShowView goes through an
 * optional video, then Claim and Claimed; the coin overload skips the claim. Both put the amounts
 * into the static rewardCoins and rewardBonus before Open, because the view instance reads them
 * from there in Display. A paid claim after a video also restarts the pacing of the box it came
 * from.
 */
#include "reward/features/settlement/RvRewardView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/RvSDKCommon.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ViewModel.h"

namespace Torvik::Bramble::RvSDK {
namespace {

ENGINE_REGISTER_COMPONENT(RvRewardView);

// The amounts are static and outlive a view, so a runtime reset has to clear them explicitly.
const bool registered = engine::Runtime::AddResetHook([] {
    RvRewardView::rewardCoins = 0;
    RvRewardView::rewardBonus = 0;
});

// The box model whose pacing a paid video claim of `placement` restarts.
ViewModelBase* BoxOfPlacement(const std::string& placement) {
    if (placement == SceneTypeName(SceneType::BubbleBox)) return &BubbleModel::Instance();
    if (placement == SceneTypeName(SceneType::FloatBox)) return &FloatModel::Instance();
    if (placement == SceneTypeName(SceneType::PopupBox)) return &PopupBoxModel::Instance();
    // Other placements, the offline box among them, have no pacing to restart here.
    return nullptr;
}

}  // namespace

void RvRewardView::ShowView(const std::string& adPlacement, bool isShowAd) {
    if (!isShowAd) {
        Claim(adPlacement, false);
        return;
    }
    // The first callback, for an earned reward, is the one that claims; a video closed early or
    // not shown is just logged. The placement is captured by value because the callbacks can run
    // after the caller's string is gone.
    auto callbacks = AdModel::RewardedVideo(
        [adPlacement] { Claim(adPlacement, true); },
        [adPlacement] {
            engine::Log::Infof("RvRewardView: the {} video closed before its reward", adPlacement);
        },
        [adPlacement] { engine::Log::Infof("RvRewardView: the {} video did not show", adPlacement); });
    AdModel::Play(adPlacement, Platform::AdType::reward, Platform::BannerType::size_smart, callbacks);
}

void RvRewardView::ShowView(double coin) {
    rewardCoins = coin;
    // Cleared so that the bonus of an earlier claim does not appear beside this amount.
    rewardBonus = 0;
    Open();
}

void RvRewardView::Claim(const std::string& adPlacement, bool afterVideo) {
    // Claimed takes the loading view away again, before it looks at the amounts.
    RvSDKCommon::ShowLoading();
    AdRebateModel::ReqFinished(
        [adPlacement, afterVideo](const AdRebateInfo& info) { Claimed(adPlacement, afterVideo, info); });
}

void RvRewardView::Claimed(const std::string& adPlacement, bool afterVideo, const AdRebateInfo& info) {
    RvSDKCommon::HideLoading();
    // Coins alone decide: a reply with 0 coins and a bonus of 5 opens no view. Returning here also
    // leaves the stored amounts and the box's pacing unchanged.
    if (info.addCoin <= 0) {
        engine::Log::Infof("RvRewardView: the {} claim paid nothing", adPlacement);
        return;
    }
    rewardCoins = info.addCoin;
    rewardBonus = info.addBonus;
    Open();
    if (!afterVideo) return;
    // Overwrites the time the popup box stored on closing, so its interval then counts from the
    // paid claim.
    if (ViewModelBase* box = BoxOfPlacement(adPlacement)) box->lastShowTime = ViewModelBase::Now();
}

void RvRewardView::Open() {
    engine::GameObject* view = SDKUIManager::Instance().ShowView(SceneCommonType::RewardView);
    // A view still open from an earlier claim shows the new amounts too.
    if (RvRewardView* live = view ? view->GetComponent<RvRewardView>() : nullptr) live->Display();
}

void RvRewardView::Fields(engine::FieldVisitor& v) {
    RvCommonView::Fields(v);
    v.Field("closeBtn", closeBtn);
    v.Field("balanceTxt", balanceTxt);
    v.Field("bonusContent", bonusContent);
    v.Field("bonusTxt", bonusTxt);
}

void RvRewardView::Start() {
    if (closeBtn) closeBtn->onClick.AddListener([this] { CloseView(); });
    Display();
}

void RvRewardView::Display() {
    if (balanceTxt) balanceTxt->text = DoubleExtensions::ToCurrencyString(rewardCoins, true);
    const bool bonus = rewardBonus > 0;
    if (bonus && bonusTxt) bonusTxt->text = DoubleExtensions::ToCurrencyString(rewardBonus, true);
    // The bonus line is switched both ways, so a reused view hides it again when the next claim
    // has no bonus.
    if (bonusContent) bonusContent->SetActive(bonus);
}

void RvRewardView::CloseView() {
    if (isLockView) return;
    Destroy();
}

}  // namespace Torvik::Bramble::RvSDK
