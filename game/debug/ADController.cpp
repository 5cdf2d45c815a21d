#include "game/debug/ADController.h"

#include <array>
#include <charconv>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/imgui/ImGuiSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/debug/TestDailyTaskListener.h"
#include "game/debug/TestViewListener.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/HookCall.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "platform/web/ExtendsUserData.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardAccountApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/services/ScoreSysModel.h"
#include "reward/core/services/TrackModel.h"
#include "reward/core/services/WithdrawModel.h"
#include "reward/core/views/AchievementModel.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/RateGuideModel.h"
#include "reward/core/views/RvSDKCommon.h"
#include "reward/core/views/RvToastView.h"
#include "reward/core/views/ScratchCardModel.h"
#include "reward/core/views/SettlementModel.h"

namespace game {
namespace {

ENGINE_REGISTER_COMPONENT(ADController);

const bool registered = engine::Runtime::AddResetHook([] { ADController::hooks = {}; });

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;
namespace api = platform::reward_api;

constexpr HookCall Call{"ADController"};

// The sysCode of entry `index` of the coin systems; none (after an error
// line) when the settings hold fewer entries.
std::optional<std::string> SysCode(std::size_t index) {
    const auto config = RvSDK::SDKConfig::Instance();
    if (!config || config->currencyConfig.size() <= index) {
        engine::Log::Errorf("ADController: no coin system at index {}", index);
        return std::nullopt;
    }
    return config->currencyConfig[index].sysCode;
}

// Posts `body` to `url` on the SDK host; a non-zero code or a failure logs
// `prefix` with the message or the error, a zero code `okLine` when given.
void PostTest(const std::string& url, const std::string& body, const char* prefix,
              const char* okLine = nullptr) {
    RvSDK::RewardRequest::Post(
        url, body,
        [prefix, okLine](const Platform::ReplyEnvelope& reply) {
            if (!reply.ok)
                engine::Log::Warningf("{}{}", prefix, reply.message);
            else if (okLine)
                engine::Log::Info(okLine);
        },
        [prefix](const std::string& error) { engine::Log::Warningf("{}{}", prefix, error); });
}

ADController::ListenerPtr Named(const char* name) {
    return std::make_shared<TestViewListener>(name);
}

std::int32_t CurrentLevel(const RvSDK::KpData_Achievement& data) {
    return data.ads ? data.ads->currentLevel : 0;
}

std::int32_t Steps(const RvSDK::KpData_Achievement& data) {
    return data.config ? static_cast<std::int32_t>(data.config->scores.size()) : 0;
}

// A text field that reports the text when its editing ends.
void Field(const char* label, std::string& value, const std::function<void(const std::string&)>& ended,
           ImGuiInputTextFlags flags = 0) {
    std::array<char, 128> buffer{};
    std::strncpy(buffer.data(), value.c_str(), buffer.size() - 1);
    if (ImGui::InputText(label, buffer.data(), buffer.size(), flags)) value = buffer.data();
    if (ImGui::IsItemDeactivatedAfterEdit()) ended(value);
}

}  // namespace

const std::array<const char*, 15> ADController::kLanguageNames = {
    "English", "Russian",   "Filipino",  "Korean",     "Malay",      "Portuguese", "Japanese", "Thai",
    "Spanish", "Spanish B", "Spanish C", "Indonesian", "Vietnamese", "Chinese",    "English B"};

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

void ADController::Start() {
    engine::Log::Info("ADController: the SDK test panel is open");
    RvSDK::ScoreInfoSys::scoreSyncListener.Add(
        [panel = engine::Handle<ADController>(this)](const std::string& sysCode, double amount) {
            if (panel) panel->CurrencyUpdate(sysCode, amount);
        });
    Platform::ExtendsUserData::AddScoreChanged(
        [panel = engine::Handle<ADController>(this)](double coin, double bonus) {
            if (panel) panel->DiamondCurrencyUpdate(coin, bonus);
        });
    if (const auto config = RvSDK::SDKConfig::Instance()) {
        prdidInput = config->loginConfig.prdid;
        versionInput = config->loginConfig.cversion;
        debugToggle = config->loginConfig.isDebug;
    }
    newAccountToggle = Platform::PlatformUtilDefault::IsNewUser;
    languagesDropdown = engine::PlayerPrefs::GetInt(kLanguageKey, 0);
    StartCoroutine(ChangeFont(engine::Handle<ADController>(this)));
    Platform::ExtendsUserData::GameLevel(100);
}

void ADController::OnEnable() {
    guiCallback_ = engine::Runtime::Get().GetSystem<engine::ImGuiSystem>().AddGuiCallback([this] { Draw(); });
}

void ADController::OnDisable() {
    if (auto* gui = engine::Runtime::Get().FindSystem<engine::ImGuiSystem>())
        gui->RemoveGuiCallback(guiCallback_);
    guiCallback_ = 0;
}

engine::Routine ADController::ChangeFont(engine::Handle<ADController> panel) {
    co_await engine::WaitForSeconds{kChangeFontSeconds};
    if (panel && panel->text) panel->text->font = Halvard::CountryLanguageManager::Ins().ThaiFont();
}

void ADController::OfflineInternalEdited(const std::string& value) {
    std::int32_t seconds = 0;
    const char* end = value.data() + value.size();
    const auto [at, error] = std::from_chars(value.data(), end, seconds);
    if (value.empty() || error != std::errc() || at != end) {
        engine::Log::Errorf("ADController: the offline interval '{}' is not a whole number", value);
        RvSDK::RvToastView::Show(kOfflineIntervalToast, false, 2);
        return;
    }
    if (const auto config = RvSDK::SDKConfig::Instance())
        config->sceneCfg.autoPopOfflineBoxInternalSeconds = seconds;
    engine::Log::Infof("ADController: offline box interval {} s", seconds);
}

void ADController::PrdidEdited(const std::string& value) {
    if (const auto config = RvSDK::SDKConfig::Instance()) config->loginConfig.prdid = value;
    engine::Log::Infof("ADController: product id {}", value);
}

void ADController::VersionEdited(const std::string& value) {
    if (const auto config = RvSDK::SDKConfig::Instance()) config->loginConfig.cversion = value;
    engine::Log::Infof("ADController: client version {}", value);
}

void ADController::CountryEdited(const std::string& value) {
    pendingCountryCode = value;
}

void ADController::DebugToggled(bool on) {
    debugToggle = on;
    if (const auto config = RvSDK::SDKConfig::Instance()) config->loginConfig.isDebug = on;
}

void ADController::NewAccountToggled(bool on) {
    newAccountToggle = on;
    Platform::PlatformUtilDefault::IsNewUser = on;
}

void ADController::LanguageChosen(std::int32_t index) {
    languagesDropdown = index;
    Halvard::CountryLanguageManager::Ins().ChangeLanguages(static_cast<Halvard::ECountryCode>(index));
}

void ADController::SDKInit() {
    RvSDK::RvSDKCommon::ShowLoading();
    RvSDK::RvSDK::SDKInit(
        [panel = engine::Handle<ADController>(this)](const RvSDK::LoginInfo& info) {
            if (panel) panel->OnLogin(info);
        },
        [] { RvSDK::RvSDKCommon::HideLoading(); }, true);
}

void ADController::OnLogin(const RvSDK::LoginInfo& info) {
    Platform::PlatformUtilDefault::IsNewUser = false;
    newAccountToggle = false;
    RvSDK::RvSDKCommon::HideLoading();
    Invoke(kAfterLoginOperation);
    AchievementEntrance = RvSDK::RvSDK::SceneEntrance(RvSDK::SceneType::Achievement);
    userIdText = fmt::format("user {} ({})", info.accountDto.userId, info.accountDto.countryCode);
    for (const auto& entrance : entrances)
        if (entrance) entrance->FlushUI();
    Call(hooks.welfareEntrancesFlush, "welfareEntrancesFlush");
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
    RvSDK::FloatModel::Instance().Show({{-4, 0, 0}, {-1.5f, 2, 0}, {0.5f, 0, 0}, {2.24f, 1, 0}, {4, 0, 0}},
                                       nullptr);
}

void ADController::OpenSignInView() {
    Call(hooks.signInShow, "signInShow", false, ListenerPtr());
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
    Call(hooks.signInShow, "signInShow", false,
         ADController::ListenerPtr(std::make_shared<TestDailyTaskListener>(kExtendsSignInName)));
}

void ADController::WithdrawPageBtn() {
    Call(hooks.luckyDrawPhoneShow, "luckyDrawPhoneShow");
}

void ADController::Withdraw(std::int32_t configIndex) {
    if (configIndex == kWithdrawPageIndex) {
        Call(hooks.withdrawPageShow, "withdrawPageShow", kWithdrawPageLevel);
        return;
    }
    if (!RvSDK::RvSDK::SceneEntrance(RvSDK::SceneType::Balance)) return;
    if (configIndex < 0) {
        engine::Log::Errorf("ADController: no coin system at index {}", configIndex);
        return;
    }
    const auto sysCode = SysCode(static_cast<std::size_t>(configIndex));
    if (!sysCode) return;
    withdrawTest(*sysCode);
    RvSDK::WithdrawModel::OpenWithdraw(*sysCode, [](const std::string&) {});
}

void ADController::withdrawTest(const std::string& sysCode) {
    constexpr std::string_view path = api::InService(api::kWithdrawTestPath, api::kPayService);
    PostTest(RvSDK::FrameConst::PayServerHost() + std::string(path),
             nlohmann::json{{api::kWithdrawTestMember, {{api::kSysCode, sysCode}}}}.dump(),
             "ADController: withdraw test: ");
}

void ADController::withdrawAccountTest() {
    constexpr std::string_view path = api::InService(api::kWithdrawAccountTestPath, api::kPayService);
    PostTest(RvSDK::FrameConst::PayServerHost() + std::string(path),
             nlohmann::json{{api::kWithdrawAccountMember, "test"}}.dump(),
             "ADController: withdraw account test: ");
}

void ADController::UploadTransformInfo() {
    constexpr std::string_view path = api::InService(api::kUploadTransformPath, api::kAccountService);
    const nlohmann::ordered_json info = {
        {"source", "panel"}, {"x", "0"}, {"y", "0"}, {"scale", "1"}, {"rotation", "0"}};
    PostTest(RvSDK::FrameConst::AccountServerHost() + std::string(path),
             "{\"" + std::string(api::kUploadTransformData) +
                 "\":" + nlohmann::json{{api::kUploadTransformInfo, info.dump()}}.dump() + "}",
             "ADController: transform upload: ", "ADController: transform uploaded");
}

void ADController::ChangeCountryCode() {
    GameSdkFacade::Instance().ChangeCountryCode(pendingCountryCode,
                                                [panel = engine::Handle<ADController>(this)](bool changed) {
                                                    if (changed && panel) panel->SDKInit();
                                                });
}

void ADController::ReportUserProfile() {
    RvSDK::TrackModel::ReportUserProfile(
        {{kProfileKey, kProfileValue}}, [] { engine::Log::Info("ADController: user profile reported"); },
        [] { engine::Log::Warning("ADController: user profile report failed"); });
}

void ADController::ReportEvent() {
    RvSDK::TrackModel::ReportEvent(
        kEventName, {{kEventName, kEventValue}}, [] { engine::Log::Info("ADController: event reported"); },
        [] { engine::Log::Warning("ADController: event report failed"); });
}

void ADController::AddGameLevel() {
    Platform::ExtendsUserData::AddNewcomerWelfareData(Platform::NewcomerWelfareTaskType::Game_level, 1);
}

void ADController::GetUserCoinInfo() {
    const auto first = SysCode(0), second = SysCode(1);
    if (!first || !second) return;
    const engine::Handle<ADController> panel(this);
    RvSDK::ScoreSysModel::GetUserCoinInfo(
        *first,
        [panel](const RvSDK::SceneAdSdkCoinModel& coin) {
            if (panel) panel->coinTxt = RvSDK::DoubleExtensions::ToCurrencyString(coin.coin, true);
        },
        [] {});
    RvSDK::ScoreSysModel::GetUserCoinInfo(
        *second,
        [panel](const RvSDK::SceneAdSdkCoinModel& coin) {
            if (panel) panel->cashTxt = RvSDK::DoubleExtensions::ToCurrencyString(coin.coin, true);
        },
        [] {});
}

void ADController::GetUserCoinInfoSysCode() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::GetUserCoinInfoSysCode(
        *sysCode, kAddCoinCode,
        [](const std::string& reply) { engine::Log::Infof("ADController: coin info by code: {}", reply); },
        [] {});
}

void ADController::GenerateCoinSysCode() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::GenerateCoinSysCode(
        *sysCode, [](const RvSDK::SceneAdSdkCoinConfig&) {}, [] {});
}

void ADController::GetCoinConfigList() {
    RvSDK::ScoreSysModel::GetCoinConfigList(
        [](const std::vector<RvSDK::SceneAdSdkCoinConfig>& configs) {
            for (const auto& config : configs)
                engine::Log::Infof("{} : {}", config.sysCode, config.configName);
        },
        [] {});
}

void ADController::AddUserScore() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::AddUserScore(
        *sysCode, kAddCoinCode, kScoreBackup, kScoreCount, [](const RvSDK::SceneAdSdkCreditsModel&) {},
        [] {});
}

// Adds too, under the second coin code, as the panel has always done.
void ADController::SubUserScore() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::AddUserScore(
        *sysCode, kSubCoinCode, kScoreBackup, kScoreCount, [](const RvSDK::SceneAdSdkCreditsModel&) {},
        [] {});
}

void ADController::CurrencyUpdate(const std::string& sysCode, double amount) {
    const auto config = RvSDK::SDKConfig::Instance();
    if (!config || config->currencyConfig.size() < 2) {
        engine::Log::Error("ADController: fewer than two coin systems in the settings");
        return;
    }
    if (sysCode == config->currencyConfig[0].sysCode)
        cashTxt = RvSDK::DoubleExtensions::ToCurrencyString(amount, true);
    else if (sysCode == config->currencyConfig[1].sysCode)
        coinTxt = RvSDK::DoubleExtensions::ToCurrencyString(amount, true);
}

void ADController::DiamondCurrencyUpdate(double coin, double /*bonus*/) {
    diamondTxt = RvSDK::DoubleExtensions::ToCurrencyString(coin, true);
}

void ADController::Draw() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 700), ImGuiCond_FirstUseEver);
    ImGui::Begin("SDK test panel", nullptr, ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted(userIdText.empty() ? "not logged in" : userIdText.c_str());
    ImGui::Text("cash %s  coin %s  diamond %s", cashTxt.c_str(), coinTxt.c_str(), diamondTxt.c_str());
    if (AchievementEntrance) ImGui::TextUnformatted("achievement open");
    Field("offline interval", offlineInternal, [this](const std::string& v) { OfflineInternalEdited(v); });
    Field("product id", prdidInput, [this](const std::string& v) { PrdidEdited(v); });
    Field(
        "client version", versionInput, [this](const std::string& v) { VersionEdited(v); },
        ImGuiInputTextFlags_CharsDecimal);
    Field("country", countryInput, [this](const std::string& v) { CountryEdited(v); });
    if (bool on = debugToggle; ImGui::Checkbox("debug login", &on)) DebugToggled(on);
    if (bool on = newAccountToggle; ImGui::Checkbox("new account", &on)) NewAccountToggled(on);
    if (int index = languagesDropdown;
        ImGui::Combo("language", &index, kLanguageNames.data(), static_cast<int>(kLanguageNames.size())))
        LanguageChosen(index);
    for (const Operation& op : Operations())
        if (ImGui::Button(op.name)) (this->*op.run)();
    for (const std::int32_t index : {0, 1, kWithdrawPageIndex})
        if (ImGui::Button(fmt::format("Withdraw {}", index).c_str())) Withdraw(index);
    ImGui::End();
}

}  // namespace game
