#include "game/debug/ADController.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/imgui/ImGuiSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/sdk/HookCall.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "platform/web/ExtendsUserData.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/views/RvSDKCommon.h"
#include "reward/core/views/RvToastView.h"

namespace game {
namespace {

ENGINE_REGISTER_COMPONENT(ADController);

const bool registered = engine::Runtime::AddResetHook([] { ADController::hooks = {}; });

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;

constexpr HookCall Call{"ADController"};

}  // namespace

const std::array<const char*, 15> ADController::kLanguageNames = {
    "English", "Russian",   "Filipino",  "Korean",     "Malay",      "Portuguese", "Japanese", "Thai",
    "Spanish", "Spanish B", "Spanish C", "Indonesian", "Vietnamese", "Chinese",    "English B"};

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
    ShowLogin(info);
}

std::string ADController::LoginText(const RvSDK::LoginInfo& info) {
    return fmt::format("user {} ({})", info.accountDto.userId, info.accountDto.countryCode);
}

void ADController::ShowLogin(const RvSDK::LoginInfo& info) {
    userIdText = LoginText(info);
    engine::Log::Infof("ADController: the panel shows {}", userIdText);
    Invoke(kAfterLoginOperation);
    AchievementEntrance = RvSDK::RvSDK::SceneEntrance(RvSDK::SceneType::Achievement);
    for (const auto& entrance : entrances)
        if (entrance) entrance->FlushUI();
    Call(hooks.welfareEntrancesFlush, "welfareEntrancesFlush");
}

void ADController::Update() {
    const auto& info = RvSDK::FrameConst::loginInfo();
    if (info && LoginText(*info) != userIdText) ShowLogin(*info);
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

}  // namespace game
