/*
 * Carries platform operations across to static methods of a named native class, with the class and
 * the activity looked up once at construction. JavaCall and its typed forms go through Call, which
 * catches errors, logs a warning and yields an empty result that becomes false, 0 or nothing.
 * Callbacks don't cross the bridge themselves: CallWithCallback registers them with the SDKGaming
 * host and sends an id, so that host must exist first. The rate view and the advertising id
 * request are handled without the native class.
 */
#include "platform/bridge/PlatformUtilNative.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/SDKGaming.h"

namespace Torvik::Bramble::Platform {
namespace {

// Flattens a map to JSON text for the profile report and the two event reports, whose native
// methods get it as a string.
std::string Json(const TextMap& values) {
    return nlohmann::json(values).dump();
}

}  // namespace

PlatformUtilNative::PlatformUtilNative() {
    try {
        // If this lookup throws, the activity isn't read either, so both members keep their
        // initial state.
        _utilsClass = NativeClass::Find(UtilsClassName);
        _currentActivity = NativeClass::Find(ActivityClassName)->GetStaticField(kCurrentActivityField);
    } catch (const NativeError& e) {
        // Kept rather than rethrown: construction succeeds, and each later native call repeats
        // this reason in its warning.
        lookupError_ = e.what();
    }
}

// The one place where native results are unpacked. With std::monostate the answer is ignored, so a
// method that returns something can still be called through JavaCall; with another T the answer
// must hold exactly that type.
template <class T>
std::optional<T> PlatformUtilNative::Call(const std::string& method, const NativeArgs& args) {
    try {
        // Has to come before the use of _utilsClass, which isn't set when the class lookup failed.
        if (!lookupError_.empty()) throw NativeError(lookupError_);
        NativeResult result = _utilsClass->CallStatic(method, args);
        if constexpr (std::is_same_v<T, std::monostate>) {
            return T{};
        } else {
            // get_if gives null on a mismatch instead of throwing, so a method that answers text
            // where an int32 is expected ends in the NativeError below and, for JavaCallInt, in 0.
            if (auto* value = std::get_if<T>(&result)) return std::move(*value);
            throw NativeError("the answer is of another type");
        }
    } catch (const std::exception& e) {
        // A lookup error, an error raised by the method and an answer of the wrong type meet here;
        // the message text is what tells them apart.
        engine::Log::Warningf("PlatformUtil call {} failed: {}", method, e.what());
        return std::nullopt;
    }
}

void PlatformUtilNative::JavaCall(const std::string& javaMethodName, const NativeArgs& args) {
    // The result is dropped, so an operation built on JavaCall can't tell its caller that it
    // failed; the warning is the only trace.
    Call<std::monostate>(javaMethodName, args);
}

bool PlatformUtilNative::JavaCallBool(const std::string& javaMethodName, const NativeArgs& args) {
    return Call<bool>(javaMethodName, args).value_or(false);
}

// A caller can't tell a real 0 from a failed call, which matters for GetVersionCode. JavaCallBool
// folds failure into false in the same way.
std::int32_t PlatformUtilNative::JavaCallInt(const std::string& javaMethodName, const NativeArgs& args) {
    return Call<std::int32_t>(javaMethodName, args).value_or(0);
}

std::optional<std::string> PlatformUtilNative::JavaCallString(const std::string& javaMethodName,
                                                              const NativeArgs& args) {
    return Call<std::string>(javaMethodName, args);
}

std::optional<std::string> PlatformUtilNative::Bind(const char* operation, Callback callback) {
    // The host is fetched at each call rather than stored, so one created after this object is
    // still found.
    if (SDKGaming* host = SDKGaming::instance()) return host->bindCallBack(std::move(callback));
    engine::Log::Errorf("PlatformUtil {}: no SDK host to register the callback with", operation);
    return std::nullopt;
}

void PlatformUtilNative::CallWithCallback(const char* method, NativeArgs args, Callback callback) {
    const auto id = Bind(method, std::move(callback));
    // A missing host ends the operation before the native call, since there would be no id to pass
    // along.
    if (!id) return;
    // Appended after the operation's own arguments: PlayAd("p", "t", "b", callback) sends the
    // activity, "p", "t", "b" and then the id, five in all.
    args.emplace_back(*id);
    JavaCall(method, args);
}

void PlatformUtilNative::GetCoinConfigList(Callback callback) {
    CallWithCallback("GetCoinConfigList", {}, std::move(callback));
}

void PlatformUtilNative::ReportUserProfile(const TextMap& userData, Callback callback) {
    CallWithCallback("ReportUserProfile", {Json(userData)}, std::move(callback));
}

// Logs only; the callback is neither registered nor run.
void PlatformUtilNative::RequestIDFA(Callback) {
    engine::Log::Info("PlatformUtil: no advertising id request here");
}

void PlatformUtilNative::GetLanguagesAndCountry(Callback callback) {
    CallWithCallback("GetLanguagesAndCountry", {}, std::move(callback));
}

std::optional<std::string> PlatformUtilNative::GetLazadaMacro(const std::string& token,
                                                              const std::string& eventId) {
    return JavaCallString("GetLazadaMacro", {_currentActivity, token, eventId});
}

std::optional<std::string> PlatformUtilNative::GetAdId() {
    auto id = JavaCallString("GetAdId", {});
    // Only an id that is present and equal to the marker is replaced. A failed call yields an
    // empty optional, which doesn't match and is returned as it is, so callers can tell "no id"
    // from "call failed".
    if (id == kNoIdMarker) return SDKGaming::kDefaultPayload;
    return id;
}

void PlatformUtilNative::GetUserCoinInfo(const std::string& sysCode, Callback callback) {
    CallWithCallback("GetUserCoinInfo", {sysCode}, std::move(callback));
}

void PlatformUtilNative::Invite(Callback callback) {
    CallWithCallback(
        "Invite",
        {_currentActivity, ShareConfigJson(BridgeHooks::InviteShareInputs(),
                                           Halvard::CountryLanguageManager::Ins().GetCountryCode())},
        std::move(callback));
}

void PlatformUtilNative::LoginAgain(Callback callback) {
    CallWithCallback("LoginAgain", {}, std::move(callback));
}

void PlatformUtilNative::SubUserScore(const std::string& sysCode, const std::string& coinCode,
                                      const std::string& backup, const std::string& coinCount,
                                      Callback callback) {
    CallWithCallback("SubUserScore", {sysCode, coinCode, backup, coinCount}, std::move(callback));
}

// Needs neither the native class nor the activity, and so still reaches the hook after a failed
// lookup.
void PlatformUtilNative::OpenRateGuide() {
    BridgeHooks::OpenRateView();
}

void PlatformUtilNative::GenerateCoinSysCode(const std::string& sysCode, Callback callback) {
    CallWithCallback("GenerateCoinSysCode", {sysCode}, std::move(callback));
}

void PlatformUtilNative::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                                Callback callback) {
    CallWithCallback("GetUserCoinInfoSysCode", {sysCode, coinCode}, std::move(callback));
}

void PlatformUtilNative::OpenLazada(const std::string& deeplink, const std::string& clickUrl) {
    JavaCall("OpenLazada", {_currentActivity, deeplink, clickUrl});
}

void PlatformUtilNative::SDKInit(Callback callback) {
    // The login config is asked for at each call, so a repeated SDKInit sends whatever the hook
    // answers at that moment.
    CallWithCallback("SDKInit", {BridgeHooks::LoginConfigJson()}, std::move(callback));
}

void PlatformUtilNative::OpenOKSpin(const std::string& placementId) {
    JavaCall("OpenOKSpin", {placementId});
}

void PlatformUtilNative::AddUserScore(const std::string& sysCode, const std::string& coinCode,
                                      const std::string& backup, const std::string& coinCount,
                                      Callback callback) {
    CallWithCallback("AddUserScore", {sysCode, coinCode, backup, coinCount}, std::move(callback));
}

void PlatformUtilNative::InitOKSpin(const std::string& OkSpinAppKey,
                                    const std::vector<std::string>& placementIds) {
    // placementIds stays a single list argument after the activity and the key, whatever its
    // length.
    JavaCall("InitOKSpin", {_currentActivity, OkSpinAppKey, placementIds});
}

void PlatformUtilNative::InitApplovinMax() {
    JavaCall("InitApplovinMax", {_currentActivity});
}

void PlatformUtilNative::CopyToClipBoard(const std::string& content) {
    JavaCall("CopyToClipBoard", {_currentActivity, content});
}

void PlatformUtilNative::OpenGame(const std::string& pkgName, const std::string& clsName,
                                  const std::string& oneLinkUrl, Callback callback) {
    CallWithCallback("OpenGame", {_currentActivity, pkgName, clsName, oneLinkUrl}, std::move(callback));
}

void PlatformUtilNative::ReportAFEvent(const std::string& eventName, const TextMap& values) {
    JavaCall("ReportAFEvent", {_currentActivity, eventName, Json(values)});
}

void PlatformUtilNative::ReportEvent(const std::string& eventName, const TextMap& values, Callback callback) {
    CallWithCallback("ReportEvent", {eventName, Json(values)}, std::move(callback));
}

bool PlatformUtilNative::IsOKSpinReady(const std::string& placementId) {
    return JavaCallBool("IsOKSpinReady", {placementId});
}

// A false also covers a failed call, so it doesn't prove that the package is absent.
bool PlatformUtilNative::IsInstalled(const std::string& packageName) {
    return JavaCallBool("IsInstalled", {_currentActivity, packageName});
}

std::int32_t PlatformUtilNative::GetVersionCode() {
    return JavaCallInt("GetVersionCode", {_currentActivity});
}

void PlatformUtilNative::ShowMediationDebugger() {
    JavaCall("ShowMediationDebugger", {_currentActivity});
}

void PlatformUtilNative::OpenWithdraw(const std::string& sysCode, Callback callback) {
    CallWithCallback("OpenWithdraw", {_currentActivity, sysCode}, std::move(callback));
}

void PlatformUtilNative::PlayAd(const std::string& adPlacement, const std::string& adType,
                                const std::string& bannerType, Callback callback) {
    CallWithCallback("PlayAd", {_currentActivity, adPlacement, adType, bannerType}, std::move(callback));
}

void PlatformUtilNative::SendEmail(const std::string& addresses, const std::string& title,
                                   const std::string& text) {
    JavaCall("SendEmail", {_currentActivity, addresses, title, text});
}

void PlatformUtilNative::HideBanner() {
    JavaCall("HideBanner", {});
}

void PlatformUtilNative::ShowBanner() {
    JavaCall("ShowBanner", {});
}

}  // namespace Torvik::Bramble::Platform
