/*
 * Forwards the game's platform operations to static methods of one named native class and turns a
 * failed call into a log line plus a default value. The constructor resolves the class and the
 * current activity once; a failed lookup is kept as text and raised again inside Call, the funnel
 * for the native calls. Operations with a callback register it with the SDK host first and pass
 * the returned id as the last argument, so an SDKGaming instance has to exist before they are
 * used. RequestIDFA and OpenRateGuide don't reach the native class.
 */
#include "platform/bridge/PlatformUtilAndroid.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/SDKGaming.h"

namespace Torvik::Bramble::Platform {
namespace {

// Packs a map into one JSON text so that it crosses to the native side as a single string
// argument.
std::string Json(const TextMap& values) {
    return nlohmann::json(values).dump();
}

}  // namespace

PlatformUtilAndroid::PlatformUtilAndroid() {
    // A NativeError doesn't reach the creator of the object: the bridge still comes into being,
    // and its calls then log the stored reason and answer their defaults.
    try {
        _utilsClass = NativeClass::Find(UtilsClassName);
        // The activity is read once and reused for the object's lifetime, so a later change of the
        // static field isn't picked up. If this step fails after the class was found, the stored
        // error also stops calls that take no activity, such as HideBanner.
        _currentActivity = NativeClass::Find(ActivityClassName)->GetStaticField(kCurrentActivityField);
    } catch (const NativeError& e) {
        lookupError_ = e.what();
    }
}

// T picks what is expected back: std::monostate accepts whatever the method answers and discards
// it, while another T must match the alternative the result holds. T has to be an alternative of
// NativeResult, or std::get_if doesn't compile. An empty optional means that the call failed and
// has been logged.
template <class T>
std::optional<T> PlatformUtilAndroid::Call(const std::string& method, const NativeArgs& args) {
    try {
        // Tested before _utilsClass is touched, because that pointer is null when the class wasn't
        // found. The throw lands in the handler below, so lookup errors and call errors share one
        // log format.
        if (!lookupError_.empty()) throw NativeError(lookupError_);
        NativeResult result = _utilsClass->CallStatic(method, args);
        if constexpr (std::is_same_v<T, std::monostate>) {
            return T{};
        } else {
            // No conversion takes place: if bool is asked for and the method answers an int32, the
            // call counts as failed. Moving the value out is fine since result is local.
            if (auto* value = std::get_if<T>(&result)) return std::move(*value);
            throw NativeError("the answer is of another type");
        }
    } catch (const std::exception& e) {
        engine::Log::Warningf("PlatformUtil call {} failed: {}", method, e.what());
        return std::nullopt;
    }
}

void PlatformUtilAndroid::JavaCall(const std::string& javaMethodName, const NativeArgs& args) {
    Call<std::monostate>(javaMethodName, args);
}

// A false may be the method's own answer or a failed call; only the log tells them apart.
// JavaCallInt has the same ambiguity with 0.
bool PlatformUtilAndroid::JavaCallBool(const std::string& javaMethodName, const NativeArgs& args) {
    return Call<bool>(javaMethodName, args).value_or(false);
}

std::int32_t PlatformUtilAndroid::JavaCallInt(const std::string& javaMethodName, const NativeArgs& args) {
    return Call<std::int32_t>(javaMethodName, args).value_or(0);
}

std::optional<std::string> PlatformUtilAndroid::JavaCallString(const std::string& javaMethodName,
                                                               const NativeArgs& args) {
    return Call<std::string>(javaMethodName, args);
}

std::optional<std::string> PlatformUtilAndroid::Bind(const char* operation, Callback callback) {
    if (SDKGaming* host = SDKGaming::instance()) return host->bindCallBack(std::move(callback));
    engine::Log::Errorf("PlatformUtil {}: no SDK host to register the callback with", operation);
    return std::nullopt;
}

void PlatformUtilAndroid::CallWithCallback(const char* method, NativeArgs args, Callback callback) {
    // Registration has to precede the call because the native side is given the id, not the
    // callback. Without a host the native method isn't invoked and the callback is dropped unrun.
    const auto id = Bind(method, std::move(callback));
    if (!id) return;
    // The id goes last, so GetUserCoinInfo("s1", callback) reaches the native method as two
    // arguments, "s1" and the id.
    args.emplace_back(*id);
    JavaCall(method, args);
}

void PlatformUtilAndroid::GetCoinConfigList(Callback callback) {
    CallWithCallback("GetCoinConfigList", {}, std::move(callback));
}

void PlatformUtilAndroid::ReportUserProfile(const TextMap& userData, Callback callback) {
    CallWithCallback("ReportUserProfile", {Json(userData)}, std::move(callback));
}

// The callback is ignored and never runs, so a caller can't wait for it.
void PlatformUtilAndroid::RequestIDFA(Callback) {
    engine::Log::Info("PlatformUtil: no advertising id request here");
}

void PlatformUtilAndroid::GetLanguagesAndCountry(Callback callback) {
    CallWithCallback("GetLanguagesAndCountry", {}, std::move(callback));
}

std::optional<std::string> PlatformUtilAndroid::GetLazadaMacro(const std::string& token,
                                                               const std::string& eventId) {
    return JavaCallString("GetLazadaMacro", {_currentActivity, token, eventId});
}

std::optional<std::string> PlatformUtilAndroid::GetAdId() {
    auto id = JavaCallString("GetAdId", {});
    // An empty optional doesn't equal the marker, so three results remain: the marker becomes the
    // default payload, a failed call stays empty, and another id passes unchanged.
    if (id == kNoIdMarker) return SDKGaming::kDefaultPayload;
    return id;
}

void PlatformUtilAndroid::GetUserCoinInfo(const std::string& sysCode, Callback callback) {
    CallWithCallback("GetUserCoinInfo", {sysCode}, std::move(callback));
}

void PlatformUtilAndroid::Invite(Callback callback) {
    CallWithCallback(
        "Invite",
        {_currentActivity, ShareConfigJson(BridgeHooks::InviteShareInputs(),
                                           Halvard::CountryLanguageManager::Ins().GetCountryCode())},
        std::move(callback));
}

void PlatformUtilAndroid::LoginAgain(Callback callback) {
    CallWithCallback("LoginAgain", {}, std::move(callback));
}

void PlatformUtilAndroid::SubUserScore(const std::string& sysCode, const std::string& coinCode,
                                       const std::string& backup, const std::string& coinCount,
                                       Callback callback) {
    CallWithCallback("SubUserScore", {sysCode, coinCode, backup, coinCount}, std::move(callback));
}

// Goes through a hook rather than the native class, so a failed class lookup doesn't affect it.
void PlatformUtilAndroid::OpenRateGuide() {
    BridgeHooks::OpenRateView();
}

void PlatformUtilAndroid::GenerateCoinSysCode(const std::string& sysCode, Callback callback) {
    CallWithCallback("GenerateCoinSysCode", {sysCode}, std::move(callback));
}

void PlatformUtilAndroid::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                                 Callback callback) {
    CallWithCallback("GetUserCoinInfoSysCode", {sysCode, coinCode}, std::move(callback));
}

void PlatformUtilAndroid::OpenLazada(const std::string& deeplink, const std::string& clickUrl) {
    JavaCall("OpenLazada", {_currentActivity, deeplink, clickUrl});
}

void PlatformUtilAndroid::SDKInit(Callback callback) {
    CallWithCallback("SDKInit", {BridgeHooks::LoginConfigJson()}, std::move(callback));
}

void PlatformUtilAndroid::OpenOKSpin(const std::string& placementId) {
    JavaCall("OpenOKSpin", {placementId});
}

void PlatformUtilAndroid::AddUserScore(const std::string& sysCode, const std::string& coinCode,
                                       const std::string& backup, const std::string& coinCount,
                                       Callback callback) {
    CallWithCallback("AddUserScore", {sysCode, coinCode, backup, coinCount}, std::move(callback));
}

// The ids travel as one list, not one argument per id: with three ids the native method still gets
// three arguments in all.
void PlatformUtilAndroid::InitOKSpin(const std::string& OkSpinAppKey,
                                     const std::vector<std::string>& placementIds) {
    JavaCall("InitOKSpin", {_currentActivity, OkSpinAppKey, placementIds});
}

void PlatformUtilAndroid::InitApplovinMax() {
    JavaCall("InitApplovinMax", {_currentActivity});
}

void PlatformUtilAndroid::CopyToClipBoard(const std::string& content) {
    JavaCall("CopyToClipBoard", {_currentActivity, content});
}

void PlatformUtilAndroid::OpenGame(const std::string& pkgName, const std::string& clsName,
                                   const std::string& oneLinkUrl, Callback callback) {
    CallWithCallback("OpenGame", {_currentActivity, pkgName, clsName, oneLinkUrl}, std::move(callback));
}

void PlatformUtilAndroid::ReportAFEvent(const std::string& eventName, const TextMap& values) {
    JavaCall("ReportAFEvent", {_currentActivity, eventName, Json(values)});
}

void PlatformUtilAndroid::ReportEvent(const std::string& eventName, const TextMap& values,
                                      Callback callback) {
    CallWithCallback("ReportEvent", {eventName, Json(values)}, std::move(callback));
}

bool PlatformUtilAndroid::IsOKSpinReady(const std::string& placementId) {
    return JavaCallBool("IsOKSpinReady", {placementId});
}

bool PlatformUtilAndroid::IsInstalled(const std::string& packageName) {
    return JavaCallBool("IsInstalled", {_currentActivity, packageName});
}

std::int32_t PlatformUtilAndroid::GetVersionCode() {
    return JavaCallInt("GetVersionCode", {_currentActivity});
}

void PlatformUtilAndroid::ShowMediationDebugger() {
    JavaCall("ShowMediationDebugger", {_currentActivity});
}

void PlatformUtilAndroid::OpenWithdraw(const std::string& sysCode, Callback callback) {
    CallWithCallback("OpenWithdraw", {_currentActivity, sysCode}, std::move(callback));
}

void PlatformUtilAndroid::PlayAd(const std::string& adPlacement, const std::string& adType,
                                 const std::string& bannerType, Callback callback) {
    CallWithCallback("PlayAd", {_currentActivity, adPlacement, adType, bannerType}, std::move(callback));
}

void PlatformUtilAndroid::SendEmail(const std::string& addresses, const std::string& title,
                                    const std::string& text) {
    JavaCall("SendEmail", {_currentActivity, addresses, title, text});
}

void PlatformUtilAndroid::HideBanner() {
    JavaCall("HideBanner", {});
}

void PlatformUtilAndroid::ShowBanner() {
    JavaCall("ShowBanner", {});
}

}  // namespace Torvik::Bramble::Platform
