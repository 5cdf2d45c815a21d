#pragma once
// The bridge variant that calls one static method of the native utility
// class per operation. On a phone that class lives on the Java side; this
// build has no Java side, so the class is whatever the program's start-up
// defined under that name (the desktop device side), reached through the
// same named-class calls.

#include <optional>
#include <string>

#include "platform/bridge/NativeClass.h"
#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::Platform {

class PlatformUtilAndroid : public PlatformUtil {
public:
    static constexpr const char* kActivityClass = "DesktopActivity";
    static constexpr const char* kApplicationClass = "DesktopApplication";
    static constexpr const char* kUtilsClass = "DeviceUtils";
    // The activity class's static field that holds the current activity.
    static constexpr const char* kCurrentActivityField = "currentActivity";
    // What the native side answers for an advertising id when it has none.
    static constexpr const char* kNoIdMarker = "no-ad-id";

    PlatformUtilAndroid();

    void GetCoinConfigList(Callback callback) override;
    void ReportUserProfile(const TextMap& userData, Callback callback) override;
    void RequestIDFA(Callback callback) override;
    void GetLanguagesAndCountry(Callback callback) override;
    std::optional<std::string> GetLazadaMacro(const std::string& token, const std::string& eventId) override;
    std::optional<std::string> GetAdId() override;
    void GetUserCoinInfo(const std::string& sysCode, Callback callback) override;
    void Invite(Callback callback) override;
    void LoginAgain(Callback callback) override;
    void SubUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                      const std::string& coinCount, Callback callback) override;
    void OpenRateGuide() override;
    void GenerateCoinSysCode(const std::string& sysCode, Callback callback) override;
    void GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                Callback callback) override;
    void OpenLazada(const std::string& deeplink, const std::string& clickUrl) override;
    void SDKInit(Callback callback) override;
    void OpenOKSpin(const std::string& placementId) override;
    void AddUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                      const std::string& coinCount, Callback callback) override;
    void InitOKSpin(const std::string& OkSpinAppKey, const std::vector<std::string>& placementIds) override;
    void InitApplovinMax() override;
    void CopyToClipBoard(const std::string& content) override;
    void OpenGame(const std::string& pkgName, const std::string& clsName, const std::string& oneLinkUrl,
                  Callback callback) override;
    void ReportAFEvent(const std::string& eventName, const TextMap& values) override;
    void ReportEvent(const std::string& eventName, const TextMap& values, Callback callback) override;
    bool IsOKSpinReady(const std::string& placementId) override;
    bool IsInstalled(const std::string& packageName) override;
    std::int32_t GetVersionCode() override;
    void ShowMediationDebugger() override;
    void OpenWithdraw(const std::string& sysCode, Callback callback) override;
    void PlayAd(const std::string& adPlacement, const std::string& adType, const std::string& bannerType,
                Callback callback) override;
    void SendEmail(const std::string& addresses, const std::string& title, const std::string& text) override;
    void HideBanner() override;
    void ShowBanner() override;

    // Calls the utility class's static method; an error becomes a warning
    // and the typed forms answer their default (false, 0, nothing).
    void JavaCall(const std::string& javaMethodName, const NativeArgs& args);
    bool JavaCallBool(const std::string& javaMethodName, const NativeArgs& args);
    std::int32_t JavaCallInt(const std::string& javaMethodName, const NativeArgs& args);
    std::optional<std::string> JavaCallString(const std::string& javaMethodName, const NativeArgs& args);

    const std::string ActivityClassName = kActivityClass;
    const std::string PlayerApplicationClassName = kApplicationClass;
    const std::string UtilsClassName = kUtilsClass;

private:
    template <class T>
    std::optional<T> Call(const std::string& method, const NativeArgs& args);
    // The callback's registered id; nothing without a host, which is logged.
    std::optional<std::string> Bind(const char* operation, Callback callback);
    void CallWithCallback(const char* method, NativeArgs args, Callback callback);

    std::shared_ptr<NativeClass> _utilsClass;
    std::string _currentActivity;
    std::string lookupError_;  // why a handle is missing, raised at each call
};

}  // namespace Torvik::Bramble::Platform
