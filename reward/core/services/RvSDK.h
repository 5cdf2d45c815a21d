#pragma once
// The reward SDK's entry: the login through the platform bridge, the
// account's currency from the country table, the steps that follow a login,
// and the server's switches of the reward scenes.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "reward/core/services/LoginInfo.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {

class RvSDK {
public:
    using LoginSuccess = std::function<void(const LoginInfo&)>;
    using Action = std::function<void()>;
    // Upper-case country code to {currency code, currency symbol}.
    using CurrencyTable = std::map<std::string, std::array<std::string, 2>>;

    // Stored preference: the day of the year (1 to 366) of the first login call.
    static constexpr const char* kFirstUseDayKey = "RvSDK.firstUseDay";

    // The sign-in calendar opened after a login, with no listener: the
    // features' (see SignInModel::InstallHooks), logged and skipped while unset.
    static inline Action signInAutoShow;
    // The offline gift box opened after a login: the views' (see
    // OfflineBoxModel::InstallHooks), logged and skipped while unset.
    static inline Action offlineBoxAutoShow;

    static const CurrencyTable& Currencys();

    // Logs in and keeps the record in FrameConst. Either callback may be
    // empty. A reply that is neither a success nor a failure does nothing;
    // a success whose record is missing or unreadable is a failure.
    static void SDKInit(LoginSuccess success, Action fail, bool isAutoInitScoreInfo);
    // Asks for the login again; the record goes to `success` only.
    static void LoginAgain(LoginSuccess success, Action fail);
    static void RequestIDFA(std::function<void(const std::string&)> callback);

    // Whether the server has switched the scene on; false before the login
    // and for scenes without a switch of their own.
    static bool SceneEntrance(SceneType type);
    // Seconds from the last pause to this launch; 0 (storing now as the
    // pause) when no pause is stored. Negative once focus was lost since
    // this launch.
    static double GetOfflineTime();
    // Whether the offline time reaches the settings' threshold.
    static bool CanPopOfflineBox();

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::RvSDK
