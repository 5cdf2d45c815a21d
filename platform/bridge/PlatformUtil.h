#pragma once
// The one door from the game to the device's native side. Operations that
// complete later take a callback of one text, which the SDK host's registry
// calls with the native answer; operations with a result answer at once.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torvik::Bramble::Platform {

using Callback = std::function<void(const std::string&)>;
using TextMap = std::map<std::string, std::string>;

class PlatformUtil {
public:
    // Status markers, part [0] of a status-form payload, shared with the
    // native side.
    static constexpr const char* kSuccessMarker = "success";
    static constexpr const char* kFailMarker = "fail";

    virtual ~PlatformUtil() = default;

    // The one instance, created on first use: the variant that calls the
    // native utility class, which the program's start-up defines first.
    static PlatformUtil& GetInstance();
    // Drops the instance; the engine's reset calls it.
    static void ResetForTests();

    virtual void GetCoinConfigList(Callback callback) = 0;
    virtual void ReportUserProfile(const TextMap& userData, Callback callback) = 0;
    virtual void RequestIDFA(Callback callback) = 0;
    virtual void GetLanguagesAndCountry(Callback callback) = 0;
    virtual std::optional<std::string> GetLazadaMacro(const std::string& token,
                                                      const std::string& eventId) = 0;
    virtual std::optional<std::string> GetAdId() = 0;
    virtual void GetUserCoinInfo(const std::string& sysCode, Callback callback) = 0;
    virtual void Invite(Callback callback) = 0;
    virtual void LoginAgain(Callback callback) = 0;
    virtual void SubUserScore(const std::string& sysCode, const std::string& coinCode,
                              const std::string& backup, const std::string& coinCount, Callback callback) = 0;
    virtual void OpenRateGuide() = 0;
    virtual void GenerateCoinSysCode(const std::string& sysCode, Callback callback) = 0;
    virtual void GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                        Callback callback) = 0;
    virtual void OpenLazada(const std::string& deeplink, const std::string& clickUrl) = 0;
    virtual void SDKInit(Callback callback) = 0;
    virtual void OpenOKSpin(const std::string& placementId) = 0;
    virtual void AddUserScore(const std::string& sysCode, const std::string& coinCode,
                              const std::string& backup, const std::string& coinCount, Callback callback) = 0;
    virtual void InitOKSpin(const std::string& OkSpinAppKey,
                            const std::vector<std::string>& placementIds) = 0;
    virtual void InitApplovinMax() = 0;
    virtual void CopyToClipBoard(const std::string& content) = 0;
    virtual void OpenGame(const std::string& pkgName, const std::string& clsName,
                          const std::string& oneLinkUrl, Callback callback) = 0;
    virtual void ReportAFEvent(const std::string& eventName, const TextMap& values) = 0;
    virtual void ReportEvent(const std::string& eventName, const TextMap& values, Callback callback) = 0;
    virtual bool IsOKSpinReady(const std::string& placementId) = 0;
    virtual bool IsInstalled(const std::string& packageName) = 0;
    virtual std::int32_t GetVersionCode() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void OpenWithdraw(const std::string& sysCode, Callback callback) = 0;
    virtual void PlayAd(const std::string& adPlacement, const std::string& adType,
                        const std::string& bannerType, Callback callback) = 0;
    virtual void SendEmail(const std::string& addresses, const std::string& title,
                           const std::string& text) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

protected:
    static inline std::unique_ptr<PlatformUtil> instance;
};

}  // namespace Torvik::Bramble::Platform
