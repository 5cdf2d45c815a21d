#pragma once
// The bridge without a native side: most operations log or answer a fixed
// value, the coin-system queries go to the coin server and answer in the
// native side's payload form, and ads report a fixed run of events at once.

#include <optional>
#include <string>

#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::Platform {

class PlatformUtilDefault : public PlatformUtil {
public:
    // Set and shown by the SDK test panel's new-account toggle.
    static inline bool IsNewUser = false;
    // The success marker and the separator, ahead of a success's data.
    static constexpr const char* kSuccessPrefix = "success|";
    // The one log line of the operations that only log.
    static constexpr const char* kUnavailableLine = "PlatformUtilDefault: not available off the device";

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

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::Platform
