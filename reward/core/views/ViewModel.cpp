/*
 * Implements the steps the scene models share: storing server data, gating and opening the view,
 * settling a reward, building request bodies and reporting. Nearly all of it works from sceneType
 * and commonData, so a model sets these before calling in. Views are opened and closed through
 * SDKUIManager, and a reward passes from commonData to SettlementModel and the score cache.
 */
#include "reward/core/views/ViewModel.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "reward/core/services/AudioManager.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/RvToastView.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/core/views/ViewReport.h"

namespace Torvik::Bramble::RvSDK {
namespace {

// The two halves enclose a game code's name: a code named X gives {"gameCode":"X"}. The name is
// inserted without escaping.
constexpr const char* kReqParamOpen = R"({"gameCode":")";
constexpr const char* kReqParamClose = R"("})";

}  // namespace

bool ViewModelBase::IsUpLimit() {
    // Reaching the maximum already counts: with a levelMax of 5, level 4 may still play and level
    // 5 may not.
    return commonData && commonData->ads && commonData->ads->currentLevel >= commonData->ads->levelMax;
}

void ViewModelBase::SetCommonData(std::optional<KpAds> ads, std::optional<KpAward> award,
                                  std::optional<KpUserCoin> userCoin) {
    // The record's members are in the order award, balance, ads, unlike the parameters. The whole
    // record is replaced, so an absent argument clears the earlier value.
    commonData = KpDataCommon{std::move(award), std::move(userCoin), std::move(ads)};
}

void ViewModelBase::ShowLoading() {
    SDKUIManager::Instance().ShowView(SceneType::Loading);
}

void ViewModelBase::HideLoading() {
    SDKUIManager::Instance().HideView(SceneType::Loading);
}

bool ViewModelBase::ViewIsShow(SceneType scene) const {
    return SDKUIManager::Instance().IsShow(scene);
}

void ViewModelBase::ShowView() {
    // At the limit the box scenes return before both the page report and the view; the popup box
    // adds a toast, but only while it is loading.
    if (IsUpLimit()) {
        switch (sceneType) {
            case SceneType::FloatBox:
            case SceneType::BubbleBox:
            case SceneType::OfflineBox:
                return;
            case SceneType::PopupBox:
                if (PopupBoxModel::Instance().isLoading) RvToastView::ShowLimitTips();
                return;
            default:
                break;  // these scenes show their limit inside their view
        }
    }
    ReportEvent_pageShow(sceneType);
    SDKUIManager::Instance().ShowView(sceneType, listener);
}

void ViewModelBase::DestroyView() {
    SDKUIManager::Instance().DestroyView(sceneType);
}

bool ViewModelBase::IsTimeToShow(const std::optional<KpBoxConfig>& config) {
    // The count rises on every call, also on refused ones. With firstTimes at 2, requests 1 and 2
    // are skipped and request 3 goes on to the time check.
    const std::int32_t n = SDKUIManager::Instance().GetViewShowTimes(sceneType);
    if (config && n <= config->firstTimes) {
        engine::Log::Infof("{}: request {} of the first {} is skipped", SceneTypeName(sceneType), n,
                           config->firstTimes);
        return false;
    }
    // Infinity stands for no earlier show, so the first one passes the interval check.
    const double elapsed = lastShowTime ? Now() - *lastShowTime : std::numeric_limits<double>::infinity();
    if (!commonData || !commonData->ads) return true;
    // The interval must be exceeded, not just reached: with a lockInterval of 30, exactly 30 s is
    // refused and 30.1 s passes. lastShowTime is only read here, not updated.
    if (elapsed > commonData->ads->lockInterval) return true;
    engine::Log::Infof("{}: {:.1f} s since the last show, {} s must pass", SceneTypeName(sceneType), elapsed,
                       commonData->ads->lockInterval);
    return false;
}

double ViewModelBase::Now() {
    return engine::Time::unscaledTimeAsDouble();
}

bool ViewModelBase::IsAdPlay() const {
    return commonData && commonData->ads && commonData->ads->video == 1;
}

bool ViewModelBase::IsAward() const {
    return commonData && commonData->award && commonData->award->amount > 0;
}

void ViewModelBase::SyncCoin() {
    if (!commonData || !commonData->userCoin) {
        engine::Log::Warningf("{}: no balance to hand to the coin system", SceneTypeName(sceneType));
        return;
    }
    ScoreInfoSys::UpdateScore(commonData->userCoin->sysCode, commonData->userCoin->coin);
}

void ViewModelBase::PlayAwardSound() {
    if (AudioManager* player = AudioManager::Instance()) player->SoundPlay(kAwardSound, 1.0f);
}

void ViewModelBase::ShowSettlement() {
    // The sound comes before the data check, so it plays even when there is nothing to settle.
    PlayAwardSound();
    if (!commonData) {
        engine::Log::Warningf("{}: no data for the settlement", SceneTypeName(sceneType));
        return;
    }
    SettlementModel::Show(*commonData, sceneType);
}

std::string ViewModelBase::GetReqParam() const {
    const auto& codes = FrameConst::gameCodeMap();
    const auto it = codes.find(sceneType);
    if (it == codes.end()) {
        engine::Log::Errorf("{}: the scene has no game code for its requests", SceneTypeName(sceneType));
        // A scene without a code still gets a well-formed body, with an empty gameCode.
        return std::string(kReqParamOpen) + kReqParamClose;
    }
    return ReqParamOf(it->second);
}

std::string ViewModelBase::ReqParamOf(GameCode code) {
    return std::string(kReqParamOpen) + std::string(GameCodeName(code)) + kReqParamClose;
}

void ViewModelBase::ReportEvent_pageShow(SceneType scene) {
    ReportViewEvent(kPageShowEvent, {{kPageKey, PageName(scene)}});
}

void ViewModelBase::ReportEvent_spinClick() {
    ReportViewEvent(kSpinClickEvent, {{kPageKey, PageName(sceneType)},
                                      {kStatusKey, std::to_string(GetSpinStatus())},
                                      {kSignDayKey, GetSignCheckDay().value_or("")}});
}

int ViewModelBase::GetSpinStatus() {
    // The limit outranks the video: 3 at the limit, otherwise 2 when a video is due and 1 when
    // not.
    if (IsUpLimit()) return 3;
    return IsAdPlay() ? 2 : 1;
}

}  // namespace Torvik::Bramble::RvSDK
