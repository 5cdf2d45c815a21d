#pragma once
// The SDK test panel: a Dear ImGui window over the scene with the login
// settings, a language list, one button per SDK operation and the three
// balances. It holds no logic of its own: each button calls one service of
// the SDK layers with fixed arguments and logs what comes back. The reward
// features not built yet are reached through hooks (the game facade's
// where it has one, else the panel's own); an unset hook is logged.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "reward/core/services/LoginInfo.h"
#include "reward/core/services/ServerRecords.h"
#include "reward/core/views/RvEntrance.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace game {

class ADController : public engine::Component {
    ENGINE_COMPONENT(ADController)
public:
    using ListenerPtr = Torvik::Bramble::RvSDK::ListenerPtr;

    // Listener names of the views it opens.
    static constexpr const char* kPopupBoxName = "PopupBox";
    static constexpr const char* kTurntableName = "Turntable";
    static constexpr const char* kSlotName = "Slot";
    static constexpr const char* kScratchCardName = "ScratchCard";
    static constexpr const char* kNoviceTaskName = "NoviceTask";
    static constexpr const char* kNewcomerWelfareName = "NewcomerWelfare";
    static constexpr const char* kExtendsSignInName = "ExtendsSignIn";
    static constexpr const char* kSettlementName = "AchievementSettlement";
    // Fixed arguments of its operations.
    static constexpr const char* kAdPlacement = "sdk_test_panel";
    static constexpr const char* kAddCoinCode = "test_add";
    static constexpr const char* kSubCoinCode = "test_sub";
    static constexpr const char* kScoreBackup = "sdk test panel";
    static constexpr double kScoreCount = 1000;
    static constexpr const char* kEventName = "sdk_test_event";
    static constexpr const char* kEventValue = "panel";
    static constexpr const char* kProfileKey = "sdk_test";
    static constexpr const char* kProfileValue = "panel";
    // The language list's stored choice: the language manager's own.
    static constexpr const char* kLanguageKey = Halvard::CountryLanguageManager::kCountryCodeKey;
    static constexpr const char* kAfterLoginOperation = "GetUserCoinInfo";
    static constexpr const char* kOfflineIntervalToast = "The interval must be a whole number";
    static constexpr std::int32_t kWithdrawPageIndex = 3;
    static constexpr std::int32_t kWithdrawPageLevel = 10;
    static constexpr float kChangeFontSeconds = 3.0f;
    static const std::array<const char*, 15> kLanguageNames;

    // Reward features of later layers that the game facade has no hook for.
    struct Hooks {
        std::function<void()> luckyDrawPhoneShow;
        std::function<void(std::int32_t level)> withdrawPageShow;
        // FlushUI of the extension entrances.
        std::function<void()> extendsEntrancesFlush;
        // FlushUI of the bonus pool's and the newcomer welfare's entrances.
        std::function<void()> welfareEntrancesFlush;
    };
    static inline Hooks hooks;

    // One operation of the panel: its button's text and what it runs.
    struct Operation {
        const char* name;
        void (ADController::*run)();
    };
    static const std::vector<Operation>& Operations();
    // Runs the operation of that name; false (and an error line) when none has it.
    bool Invoke(const std::string& name);

    // Settings and shown texts (the controls' contents).
    std::string offlineInternal;
    std::string prdidInput;
    std::string versionInput;
    std::string countryInput;
    bool debugToggle = false;
    bool newAccountToggle = false;
    std::int32_t languagesDropdown = 0;
    engine::Handle<engine::Text> text;
    std::string userIdText;
    bool AchievementEntrance = false;  // shown
    std::vector<engine::Handle<Torvik::Bramble::RvSDK::RvEntrance>> entrances;
    engine::Handle<engine::Transform> AchievementView;
    std::string cashTxt;
    std::string coinTxt;
    std::string diamondTxt;
    // What was last typed into countryInput.
    std::string pendingCountryCode;

    // The controls' edits.
    void OfflineInternalEdited(const std::string& value);
    void PrdidEdited(const std::string& value);
    void VersionEdited(const std::string& value);
    void CountryEdited(const std::string& value);
    void DebugToggled(bool on);
    void NewAccountToggled(bool on);
    void LanguageChosen(std::int32_t index);

    // Buttons.
    void SDKInit();
    void RequireATT();
    void ShowApplovinAdConfig();
    void AdPlay();
    void OpenOfflineBox();
    void OpenPopupBox();
    void OpenBubbleBox();
    void OpenFloatBox();
    void OpenSignInView();
    void OpenTurntable();
    void OpenSlot();
    void OpenScratchCard();
    void OpenRateGuide();
    void OpenAchievement();
    void ReachAchievement();
    void OpenNoviceTask();
    void OpenNewcomerGuide();
    void InitExtends();
    void WithdrawPageBtn();
    void Withdraw(std::int32_t configIndex);
    void withdrawTest(const std::string& sysCode);
    void withdrawAccountTest();
    void UploadTransformInfo();
    // The game facade's, to the pending country; logs in again through the
    // panel's own login on success.
    void ChangeCountryCode();
    void ReportUserProfile();
    void ReportEvent();
    void AddGameLevel();
    void GetUserCoinInfo();
    void GetUserCoinInfoSysCode();
    void GenerateCoinSysCode();
    void GetCoinConfigList();
    void AddUserScore();
    void SubUserScore();

    // Balance listeners.
    void CurrencyUpdate(const std::string& sysCode, double amount);
    void DiamondCurrencyUpdate(double coin, double bonus);

    // The achievement's shown numbers: after opening and after the reward.
    static std::int32_t OpenedStep(const Torvik::Bramble::RvSDK::KpData_Achievement& data);
    static std::int32_t ReachedStep(const Torvik::Bramble::RvSDK::KpData_Achievement& data);

    void Start() override;
    // Follows the login: one that lands (the game's or the panel's own) is
    // shown with its balances.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogin(const Torvik::Bramble::RvSDK::LoginInfo& info);
    void ShowLogin(const Torvik::Bramble::RvSDK::LoginInfo& info);
    static std::string LoginText(const Torvik::Bramble::RvSDK::LoginInfo& info);
    void Draw();
    static engine::Routine ChangeFont(engine::Handle<ADController> panel);

    int guiCallback_ = 0;
};

}  // namespace game
