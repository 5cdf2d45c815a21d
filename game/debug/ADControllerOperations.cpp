// The SDK test panel's operations: the table of its buttons and the ones
// that open views, play ads or call the later features' hooks.

#include "game/debug/ADController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "game/debug/TestDailyTaskListener.h"
#include "game/debug/TestViewListener.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/HookCall.h"
#include "platform/bridge/PlatformUtil.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/views/AchievementModel.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/RateGuideModel.h"
#include "reward/core/views/ScratchCardModel.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/features/signin/SignInModel.h"

namespace game {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;

constexpr HookCall Call{"ADController"};

ADController::ListenerPtr Named(const char* name) {
    return std::make_shared<TestViewListener>(name);
}

std::int32_t CurrentLevel(const RvSDK::KpData_Achievement& data) {
    return data.ads ? data.ads->currentLevel : 0;
}

std::int32_t Steps(const RvSDK::KpData_Achievement& data) {
    return data.config ? static_cast<std::int32_t>(data.config->scores.size()) : 0;
}

}  // namespace

const std::vector<ADController::Operation>& ADController::Operations() {
    static const std::vector<Operation> operations = {
        {"SDKInit", &ADController::SDKInit},
        {"RequireATT", &ADController::RequireATT},
        {"ShowApplovinAdConfig", &ADController::ShowApplovinAdConfig},
        {"AdPlay", &ADController::AdPlay},
        {"OpenOfflineBox", &ADController::OpenOfflineBox},
        {"OpenPopupBox", &ADController::OpenPopupBox},
        {"OpenBubbleBox", &ADController::OpenBubbleBox},
        {"OpenFloatBox", &ADController::OpenFloatBox},
        {"OpenSignInView", &ADController::OpenSignInView},
        {"OpenTurntable", &ADController::OpenTurntable},
        {"OpenSlot", &ADController::OpenSlot},
        {"OpenScratchCard", &ADController::OpenScratchCard},
        {"OpenRateGuide", &ADController::OpenRateGuide},
        {"OpenAchievement", &ADController::OpenAchievement},
        {"ReachAchievement", &ADController::ReachAchievement},
        {"OpenNoviceTask", &ADController::OpenNoviceTask},
        {"OpenNewcomerGuide", &ADController::OpenNewcomerGuide},
        {"InitExtends", &ADController::InitExtends},
        {"WithdrawPageBtn", &ADController::WithdrawPageBtn},
        {"withdrawAccountTest", &ADController::withdrawAccountTest},
        {"UploadTransformInfo", &ADController::UploadTransformInfo},
        {"ChangeCountryCode", &ADController::ChangeCountryCode},
        {"ReportUserProfile", &ADController::ReportUserProfile},
        {"ReportEvent", &ADController::ReportEvent},
        {"AddGameLevel", &ADController::AddGameLevel},
        {"GetUserCoinInfo", &ADController::GetUserCoinInfo},
        {"GetUserCoinInfoSysCode", &ADController::GetUserCoinInfoSysCode},
        {"GenerateCoinSysCode", &ADController::GenerateCoinSysCode},
        {"GetCoinConfigList", &ADController::GetCoinConfigList},
        {"AddUserScore", &ADController::AddUserScore},
        {"SubUserScore", &ADController::SubUserScore},
    };
    return operations;
}

bool ADController::Invoke(const std::string& name) {
    for (const Operation& op : Operations())
        if (name == op.name) {
            (this->*op.run)();
            return true;
        }
    engine::Log::Errorf("ADController: no operation named {}", name);
    return false;
}

void ADController::RequireATT() {
    RvSDK::RvSDK::RequestIDFA([](const std::string&) {});
}

void ADController::ShowApplovinAdConfig() {
    Platform::PlatformUtil::GetInstance().ShowMediationDebugger();
}

void ADController::AdPlay() {
    auto callbacks = std::make_shared<RvSDK::AdCallbacks>();
    for (const auto event : {Platform::adCallbackType::loadShow, Platform::adCallbackType::loadFail,
                             Platform::adCallbackType::close, Platform::adCallbackType::playFinish})
        (*callbacks)[event] = [] {};
    RvSDK::AdModel::Play(kAdPlacement, Platform::AdType::Interstitial, Platform::BannerType::size_smart,
                         callbacks);
}

void ADController::OpenOfflineBox() {
    RvSDK::OfflineBoxModel::Instance().Show(nullptr);
}

void ADController::OpenPopupBox() {
    RvSDK::PopupBoxModel::Instance().ShowWithoutLoading(Named(kPopupBoxName));
}

void ADController::OpenBubbleBox() {
    RvSDK::BubbleModel::Instance().Show(engine::Vector3(0, 1, 0), nullptr);
}

void ADController::OpenFloatBox() {
    // The SDK's views are screen overlays: their world is the screen's pixels.
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    RvSDK::FloatModel::Instance().Show({{-0.15f * w, 0.55f * h, 0},
                                        {0.2f * w, 0.68f * h, 0},
                                        {0.5f * w, 0.58f * h, 0},
                                        {0.8f * w, 0.7f * h, 0},
                                        {1.15f * w, 0.6f * h, 0}},
                                       nullptr);
}

void ADController::OpenSignInView() {
    RvSDK::SignInModel::Instance().Show(false, nullptr);
}

void ADController::OpenTurntable() {
    Call(GameSdkFacade::hooks.turntableShow, "turntableShow", Named(kTurntableName));
}

void ADController::OpenSlot() {
    Call(GameSdkFacade::hooks.slotShow, "slotShow", Named(kSlotName));
}

void ADController::OpenScratchCard() {
    RvSDK::ScratchCardModel::Instance().Show(Named(kScratchCardName));
}

void ADController::OpenRateGuide() {
    RvSDK::RateGuideModel::OpenRateGuide();
}

std::int32_t ADController::OpenedStep(const RvSDK::KpData_Achievement& data) {
    const std::int32_t n = Steps(data), c = CurrentLevel(data);
    return n == 0 ? c + 1 : c % n + 1;
}

std::int32_t ADController::ReachedStep(const RvSDK::KpData_Achievement& data) {
    const std::int32_t n = Steps(data), c = CurrentLevel(data);
    if (n == 0) return c;
    return c % n == 0 ? n : c % n;
}

void ADController::OpenAchievement() {
    RvSDK::AchievementModel::Instance().GetData(
        true,
        [panel = engine::Handle<ADController>(this)](const RvSDK::KpData_Achievement& data) {
            RvSDK::AchievementModel::Instance().AdClick();
            engine::Log::Infof("ADController: achievement step {} of the ads", OpenedStep(data));
            if (panel && panel->AchievementView)
                engine::Tween::Scale(panel->AchievementView.get(), engine::Vector3(1), 0.1f);
        },
        [](const std::string&) {});
}

void ADController::ReachAchievement() {
    RvSDK::AchievementModel::Instance().AdSuccess();
    RvSDK::AchievementModel::Instance().ReachReward(
        true,
        [panel = engine::Handle<ADController>(this)](const RvSDK::KpData_Achievement& data) {
            engine::Log::Infof("ADController: achievement step {} of the ads", ReachedStep(data));
            if (panel && panel->AchievementView)
                engine::Tween::Scale(panel->AchievementView.get(), engine::Vector3(0), 0.1f);
            RvSDK::SettlementModel::Show(static_cast<const RvSDK::KpDataCommon&>(data),
                                         RvSDK::SceneType::Achievement, Named(kSettlementName));
        },
        [](const std::string&) {});
}

void ADController::OpenNoviceTask() {
    Call(GameSdkFacade::hooks.noviceTaskShow, "noviceTaskShow",
         ADController::ListenerPtr(std::make_shared<TestDailyTaskListener>(kNoviceTaskName)));
}

void ADController::OpenNewcomerGuide() {
    Call(GameSdkFacade::hooks.newcomerWelfareShow, "newcomerWelfareShow", Named(kNewcomerWelfareName));
}

void ADController::InitExtends() {
    Call(hooks.extendsEntrancesFlush, "extendsEntrancesFlush");
    RvSDK::SignInModel::Instance().Show(false, std::make_shared<TestDailyTaskListener>(kExtendsSignInName));
}

void ADController::WithdrawPageBtn() {
    Call(hooks.luckyDrawPhoneShow, "luckyDrawPhoneShow");
}

}  // namespace game
