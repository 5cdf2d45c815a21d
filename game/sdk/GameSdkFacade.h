#pragma once
// The game's one door into the reward SDK: start-up and login, ads, tracking,
// the reward views, the coin system, a daily count of levels passed and the
// player's coin and bonus balances. Each operation hands its work to one
// service of the reward layer.
//
// The reward features and extension pages not built yet are reached
// through `hooks`, which the game's start-up fills; an unset hook is
// logged and does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/AdTypes.h"
#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/services/SceneType.h"
#include "reward/core/views/SDKViewLifeListener.h"

namespace game {

class GameSdkFacade {
public:
    using Action = std::function<void()>;
    using ListenerPtr = Torvik::Bramble::RvSDK::ListenerPtr;
    using ShowHook = std::function<void(ListenerPtr listener)>;

    // Stored preferences of the daily pass counter.
    static constexpr const char* kPassDayKey = "GameSdkFacade.lastPassDay";
    static constexpr const char* kPassCountKey = "GameSdkFacade.todayPassCount";
    // Names of the extension pages given to their listeners.
    static constexpr const char* kNewcomerWelfareView = "RvNewcomerWelfareView";
    static constexpr const char* kInviteTaskView = "InviteTaskView";
    static constexpr const char* kNoviceTaskView = "NoviceTaskView";
    static constexpr const char* kPointsMallView = "RvPointsMallView";
    // The in-game screen's name in the framework's UI manager.
    static constexpr const char* kInGameUIName = "UIGame";
    // IsIDLanguage: the game's language and the account's currency that answer true.
    static constexpr const char* kIDLanguage = "indonesian";
    static constexpr const char* kIDCurrency = "IDR";
    // The coin system's defaults.
    static constexpr const char* kDefaultSysCode = "game_coin";
    static constexpr const char* kDefaultCoinCode = "coin";
    static constexpr const char* kAddScoreBackup = "game add score";
    static constexpr const char* kSubScoreBackup = "game sub score";
    static constexpr double kAddScoreAmount = 1000;
    // TrackLevel and ReportUserProfile.
    static constexpr const char* kTrackLevelKey = "level";
    static constexpr const char* kTrackSourceKey = "source";
    static constexpr const char* kTrackSourceValue = "game";
    static constexpr const char* kProfileKey = "game_type";
    static constexpr const char* kProfileValue = "slice";
    static constexpr const char* kBonusPoolEvent = "bonus_pool_open";
    // ChangeCountryCode: who asks, and the country the game moves to.
    static constexpr const char* kChangeCountryFrom = "game";
    static constexpr const char* kTargetCountryCode = "ID";

    // The achievement's level of ads and its number of score steps.
    struct AchieveData {
        std::int32_t level = 0;
        std::int32_t steps = 0;
    };

    // Services of the reward features and extension pages not built yet.
    struct Hooks {
        ShowHook slotShow;
        ShowHook turntableShow;
        ShowHook newcomerWelfareShow;
        ShowHook inviteTaskShow;
        ShowHook noviceTaskShow;
        ShowHook pointsMallShow;
        // Opened with no listener.
        Action bonusPoolShow;
        Action dailyTaskShowGuideView;
        // The extension layer's report of an event with no values.
        std::function<void(const std::string& eventName)> extendsReport;
        std::function<bool(Torvik::Bramble::RvSDK::ExtendsSceneType type)> extendsSceneEntrance;
    };
    static inline Hooks hooks;

    static GameSdkFacade& Instance();
    // False until the first login succeeds; money is formatted for the
    // account's currency from then on.
    static inline bool isLoggedIn = false;

    // Start-up and login.
    void InitSDK(Action success, Action fail);
    void SDKInit();
    // Asks the account server to move the account to targetCountry; on
    // success the login's country becomes it. done, when given, gets the
    // outcome, and after a success it logs in again itself; without it the
    // facade logs in again (SDKInit). Refusals and failures are logged.
    void ChangeCountryCode(const std::string& targetCountry = kTargetCountryCode,
                           std::function<void(bool changed)> done = nullptr);
    bool AuditMode() const;
    bool IsIDLanguage() const;
    std::int32_t BalanceStatus() const;
    bool SceneEntrance(Torvik::Bramble::RvSDK::SceneType sceneType) const;
    bool ExtendsSceneEntrance(Torvik::Bramble::RvSDK::ExtendsSceneType sceneType) const;

    // Ads: success runs when the ad is closed, fail when it fails to load.
    void AdPlay(const std::string& adPlacement, Torvik::Bramble::Platform::AdType adType, Action success,
                Action fail);
    void AdRebate(std::function<void(float coin, float bonus)> action);

    // Tracking.
    void TrackGameIn(std::int32_t level);
    void TrackGamePass(std::int32_t level);
    void TrackKeyEvent(const std::vector<std::string>& values);
    void TrackLevel(const std::string& key, std::int32_t level);
    void ReportUserProfile();

    // Daily counter and balances.
    void GamePass();
    static std::string GetCurrencyString(double amount);
    void DiamondUpdate(double amount, double bonus);

    // Views, coin system and other services.
    void OpenFloatBox();
    void OpenBubbleBox();
    void OpenPopupBox();
    void OpenOfflineBox();
    void OpenSignInView();
    void OpenSlot();
    void OpenTurntable();
    void OpenScratchCard();
    void RemoveFloatBox();
    void RemoveBubbleBox();
    void OpenRateGuide();
    void OpenNewcomer();
    void OpenInviteTask();
    void OpenNoviceTask();
    void OpenBonusPool();
    void ShowDailyTaskGuide();
    // Index 2 opens the points mall; any other index withdraws from that
    // coin system of the settings. An index outside them is an error.
    void Withdraw(int sysCodeIdx);
    void ShowAchieveReward(Action result);
    void GetAchieveData(std::function<void(std::int32_t level)> result);
    // The level GetAchieveData answers: the ads' level modulo the score
    // steps (the level itself without steps); 0 without data.
    static std::int32_t AchieveLevel(const std::optional<AchieveData>& data);
    void GetUserCoinInfo();
    void GetUserCoinInfoSysCode();
    void GenerateCoinSysCode();
    void GetCoinConfigList();
    void AddUserScore();
    void SubUserScore(int sysCodeIdx, const std::string& coinCode, double nCount, Action success,
                      Action fail);
    void AddNewcomer();
    void OpenLuckyDraw() {}
    void OpenIntegralWall() {}
    void OpenFriendsPrize() {}

    bool balanceSeen = false;
    bool dailyTaskGuideShown = false;
    std::int32_t lastPassDay = 0;  // day of the year, 1 to 366
    std::int32_t todayPassCount = 0;
    float lastCoin = -1;

    static void ResetForTests();

private:
    GameSdkFacade() = default;
    void CheckDayChange();
    // The system code of that entry of the settings' coin systems, or
    // nullopt (logged) for an index outside them.
    static std::optional<std::string> SysCodeAt(int sysCodeIdx, const char* operation);

    int scoreListener_ = 0;  // 0 while not subscribed to balance reports
};

}  // namespace game
