/*
 * Defines the static methods the bridge calls on its Android classes and answers them on the
 * desktop. A call is checked against its row in the Methods table, recorded by Handle and passed
 * to the row's handler. Plain results are returned directly; results for a callback id go through
 * NativeAnswerQueue, some of them only after the server has replied. Scripted replies and scripted
 * ads take precedence over the normal behaviour. One installed device owns the login, the scripts,
 * the ad panel and the banner.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/PlatformUtilAndroid.h"
#include "platform/desktop/AdWatchReport.h"
#include "platform/desktop/DesktopCoins.h"
#include "platform/desktop/NativeAnswerQueue.h"

namespace Torvik::Bramble::Platform {
namespace {

std::unique_ptr<DesktopDevice>& Installed() {
    static std::unique_ptr<DesktopDevice> device;
    return device;
}

// The signature has one letter per argument: 'A' is the activity, 'a' a text array, 'i' a callback
// id of digits, and 't' a text with no further check. "Ati" accepts the activity, "x" and "7", but
// refuses an empty id. Handlers read their arguments by index and rely on this check.
void CheckArguments(std::string_view method, std::string_view signature, const NativeArgs& args) {
    if (args.size() != signature.size())
        throw NativeError(
            fmt::format("{} takes {} arguments, not {}", method, signature.size(), args.size()));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char kind = signature[i];
        const auto* text = std::get_if<std::string>(&args[i]);
        if (kind == 'a') {
            if (text) throw NativeError(fmt::format("{} argument {} must be a text array", method, i));
            continue;
        }
        if (!text) throw NativeError(fmt::format("{} argument {} must be a text", method, i));
        if (kind == 'A' && *text != DesktopDevice::kActivity)
            throw NativeError(fmt::format("{} argument {} must be the activity", method, i));
        if (kind == 'i' && (text->empty() || text->find_first_not_of("0123456789") != std::string::npos))
            throw NativeError(fmt::format("{} argument {} must be a callback id", method, i));
    }
}

// The argument must be a text; for an array std::get would throw std::bad_variant_access instead
// of a NativeError.
const std::string& Text(const NativeArgs& args, std::size_t i) {
    return std::get<std::string>(args[i]);
}

// Empty data is left out, so the answer is then the marker alone; Answer recognises a plain
// failure by that form.
std::vector<std::string> Status(bool ok, std::string data = "") {
    std::vector<std::string> parts{ok ? PlatformUtil::kSuccessMarker : PlatformUtil::kFailMarker};
    if (!data.empty()) parts.push_back(std::move(data));
    return parts;
}

AdType ParseAdType(const std::string& adType) {
    for (const AdType type : {AdType::reward, AdType::Interstitial})
        if (adType == ToText(type)) return type;
    throw NativeError("PlayAd: unknown ad type " + adType);
}

}  // namespace

DesktopDevice& DesktopDevice::EnsureInstalled() {
    // Repeated calls return the same device with its state. A new one is created only at first or
    // after ResetForTests.
    if (!Installed()) {
        Installed() = std::make_unique<DesktopDevice>();
        Installed()->adId = PlatformUtilAndroid::kNoIdMarker;
        Installed()->Define();
    }
    return *Installed();
}

DesktopDevice* DesktopDevice::Get() {
    return Installed().get();
}

void DesktopDevice::ResetForTests() {
    Installed().reset();
}

std::span<const DesktopDevice::Method> DesktopDevice::Methods() {
    using Device = DesktopDevice;
    using Call = Invocation;
    // The answers shared by several methods.
    constexpr auto nothingToDo = [](Device&, const Call& call) -> NativeResult {
        // Used for methods without a callback id, so no caller is left waiting for an answer.
        engine::Log::Infof("DesktopDevice: {} has nothing to do on the desktop", call.method);
        return {};
    };
    constexpr auto succeed = [](Device& device, const Call& call) -> NativeResult {
        device.Answer(call, Status(true));
        return {};
    };
    constexpr auto unanswered = [](Device& device, const Call& call) -> NativeResult {
        device.Answer(call, Status(false));
        return {};
    };
    constexpr auto notThere = [](Device&, const Call&) -> NativeResult { return false; };
    // The login and the coin operations: a scripted reply, else the server.
    constexpr auto askServer = [](Device& device, const Call& call) -> NativeResult {
        // A script is used up first, and then the server is not asked, even if that script says to
        // stay silent.
        if (!device.AnswerScripted(call.method, call.id)) device.AskServer(call);
        return {};
    };
    // Static because the functions that Define registers keep references to these rows.
    static const Method methods[] = {
        {"GetCoinConfigList", "i", askServer},
        {"ReportUserProfile", "ti", succeed},
        {"GetLanguagesAndCountry", "i",
         [](Device& device, const Call& call) -> NativeResult {
             device.Answer(call, {LanguagesAndCountry()});
             return {};
         }},
        {"GetLazadaMacro", "Att",
         [](Device&, const Call&) -> NativeResult {
             engine::Log::Info("DesktopDevice: no partner links on the desktop");
             return std::string();
         }},
        {"GetAdId", "", [](Device& device, const Call&) -> NativeResult { return device.adId; }},
        {"GetUserCoinInfo", "ti", askServer},
        {"Invite", "Ati", unanswered},
        {"LoginAgain", "i", askServer},
        {"SubUserScore", "tttti", askServer},
        {"GenerateCoinSysCode", "ti", askServer},
        {"GetUserCoinInfoSysCode", "tti", askServer},
        {"OpenLazada", "Att", nothingToDo},
        {"SDKInit", "ti", askServer},
        {"OpenOKSpin", "t", nothingToDo},
        {"AddUserScore", "tttti", askServer},
        {"InitOKSpin", "Ata", nothingToDo},
        {"InitApplovinMax", "A", nothingToDo},
        {"CopyToClipBoard", "At",
         [](Device& device, const Call& call) -> NativeResult {
             device.clipboard_ = Text(call.args, 1);
             engine::Input::SetSystemCopyBuffer(device.clipboard_);
             return {};
         }},
        {"OpenGame", "Attti", unanswered},
        {"ReportAFEvent", "Att",
         [](Device& device, const Call& call) -> NativeResult {
             // The activity comes first here, so the event's name is argument 1; ReportEvent has
             // no activity and starts at 0.
             device.Track(call.method, Text(call.args, 1), Text(call.args, 2));
             return {};
         }},
        {"ReportEvent", "tti",
         [](Device& device, const Call& call) -> NativeResult {
             // Throws on values that are not a JSON object, and then no success is posted.
             device.Track(call.method, Text(call.args, 0), Text(call.args, 1));
             device.Answer(call, Status(true));
             return {};
         }},
        {"IsOKSpinReady", "t", notThere},
        {"IsInstalled", "At", notThere},
        {"GetVersionCode", "A",
         [](Device& device, const Call&) -> NativeResult { return device.versionCode; }},
        {"ShowMediationDebugger", "A", nothingToDo},
        {"OpenWithdraw", "Ati", unanswered},
        {"PlayAd", "Attti",
         [](Device& device, const Call& call) -> NativeResult {
             device.PlayAd(call.args);
             return {};
         }},
        {"SendEmail", "Attt", nothingToDo},
        {"HideBanner", "",
         [](Device& device, const Call&) -> NativeResult {
             device.SetBannerShown(false);
             return {};
         }},
        {"ShowBanner", "",
         [](Device& device, const Call&) -> NativeResult {
             device.SetBannerShown(true);
             return {};
         }},
    };
    return methods;
}

void DesktopDevice::Define() {
    // The field holds the same text that CheckArguments demands for an 'A' argument, so what the
    // bridge reads here passes when it is handed back.
    NativeClass::Define(PlatformUtilAndroid::kActivityClass)
        ->SetStaticField(PlatformUtilAndroid::kCurrentActivityField, kActivity);
    NativeClass::Define(PlatformUtilAndroid::kApplicationClass);
    auto utils = NativeClass::Define(PlatformUtilAndroid::kUtilsClass);
    for (const Method& method : Methods()) {
        utils->SetStaticMethod(std::string(method.name), [&method](const NativeArgs& args) {
            CheckArguments(method.name, method.signature, args);
            // Looked up at each call and not captured: the registered functions can outlive a
            // device that ResetForTests removed, and they find a newly installed one.
            DesktopDevice* device = Get();
            if (!device) throw NativeError("the desktop device side is not installed");
            return device->Handle(method, args);
        });
    }
}

void DesktopDevice::ScriptAd(std::vector<adCallbackType> events) {
    // Scripts are used in the order they were added, one for each PlayAd call.
    adScripts_.push_back(std::move(events));
}

void DesktopDevice::ScriptReply(const std::string& method, std::optional<std::vector<std::string>> parts) {
    // Each method has its own queue. An entry without parts takes its turn too, but posts nothing,
    // which plays a call that stays unanswered.
    replyScripts_[method].push_back(std::move(parts));
}

std::filesystem::path DesktopDevice::TrackingFile() {
    return engine::Paths::UserDataDir() / kTrackingFileName;
}

std::string DesktopDevice::LanguagesAndCountry() {
    std::string locale;
    // The usual POSIX precedence: LC_ALL wins over LC_MESSAGES, and that over LANG. A variable set
    // to an empty text counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // Cuts off the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR" and in the end
    // "pt-BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto underscore = locale.find('_');
    // A locale without both a language and a country, such as "C", "de", "_DE" or "de_", falls
    // back to the default.
    if (locale.empty() || locale == "C" || locale == "POSIX" || underscore == std::string::npos ||
        underscore == 0 || underscore + 1 == locale.size())
        return "en-US";
    return locale.substr(0, underscore) + "-" + locale.substr(underscore + 1);
}

NativeResult DesktopDevice::Handle(const Method& method, const NativeArgs& args) {
    const std::string name(method.name);
    // Recorded before the handler runs, so a call whose handler throws is on the list as well; one
    // refused by CheckArguments is not.
    calls_.push_back({name, args});
    // The callback id is taken from the last place, so a signature must end in 'i' for its handler
    // to have an id to answer.
    const bool hasId = !method.signature.empty() && method.signature.back() == 'i';
    return method.handler(*this, {name, args, hasId ? Text(args, args.size() - 1) : ""});
}

void DesktopDevice::Answer(const Invocation& call, std::vector<std::string> parts) {
    // The handler has already done its work by now; a script replaces just the answer.
    if (AnswerScripted(call.method, call.id)) return;
    if (parts == Status(false))
        engine::Log::Infof("DesktopDevice: {} is not answered on the desktop yet; it fails", call.method);
    NativeAnswerQueue::PostAnswer(call.id, parts);
}

bool DesktopDevice::AnswerScripted(const std::string& method, const std::string& id) {
    auto script = replyScripts_.find(method);
    // The queue stays in the map when its last entry is used, so an empty one means normal
    // behaviour again.
    if (script == replyScripts_.end() || script->second.empty()) return false;
    auto scripted = std::move(script->second.front());
    script->second.pop_front();
    if (scripted) NativeAnswerQueue::PostAnswer(id, *scripted);
    return true;
}

void DesktopDevice::AskServer(const Invocation& call) {
    // Copies the id, since the answer may come after this call and its arguments are gone.
    auto answer = [id = call.id](std::vector<std::string> parts) {
        NativeAnswerQueue::PostAnswer(id, parts);
    };
    const std::string place = LanguagesAndCountry();
    // Takes what follows the last hyphen: "pt-BR" gives "BR".
    const std::string country = place.substr(place.rfind('-') + 1);
    if (call.method == "SDKInit") return login_.Login(Text(call.args, 0), country, std::move(answer));
    if (call.method == "LoginAgain") return login_.LoginAgain(country, std::move(answer));
    std::vector<std::string> texts;
    // Leaves off the last argument, the callback id: "tttti" sends four texts, matching the four
    // keys of the score operations. Writing i + 1 < size avoids the wrap-around that size - 1
    // would have for an empty list.
    for (std::size_t i = 0; i + 1 < call.args.size(); ++i) texts.push_back(Text(call.args, i));
    DesktopCoins::Send(call.method, texts, login_.adHeader(), std::move(answer));
}

void DesktopDevice::PlayAd(const NativeArgs& args) {
    const std::string& adType = Text(args, 2);
    // Parsed before the ad is recorded, so an unknown type throws and leaves no trace in
    // playedAds_.
    const AdType type = ParseAdType(adType);
    playedAds_.push_back({Text(args, 1), adType, Text(args, 3)});
    // The id is copied because the events arrive long after `args`. A message is the id, '|' and
    // the event's name, the form SDKGaming::SDKCallBack splits into id and payload.
    AdPanel::Report report = [id = Text(args, 4)](adCallbackType event) {
        NativeAnswerQueue::Post(id + "|" + std::string(Name(event)));
    };
    // Wrapped before the script is looked at, so a scripted rewarded ad is reported to the server
    // as well. The header is shared and not copied, so a later login reaches an ad already
    // running.
    if (type == AdType::reward)
        report = AdWatchReport::Wrap(std::move(report), Text(args, 1), login_.sharedAdHeader());
    if (!adScripts_.empty()) {
        // Reports the scripted events in one go without opening a panel.
        for (const auto event : adScripts_.front()) report(event);
        adScripts_.pop_front();
        return;
    }
    // The ad on screen keeps its own report; the new request hears loadFail under its own id,
    // though it was recorded as played.
    if (adPanel()) {
        engine::Log::Warning("DesktopDevice: an ad is already on screen; this one fails to load");
        report(adCallbackType::loadFail);
        return;
    }
    adPanel_ = engine::Handle<AdPanel>(AdPanel::Show(type, std::move(report)));
}

void DesktopDevice::SetBannerShown(bool shown) {
    // Made when first needed, and again if the handle has become empty. Hiding a banner that was
    // not yet shown therefore creates a hidden strip.
    if (!bannerStrip_) bannerStrip_ = engine::Handle<BannerStrip>(BannerStrip::Create());
    if (shown)
        bannerStrip_->Show();
    else
        bannerStrip_->Hide();
}

// Appends one JSON object per line. Bad values throw before the file is opened, while a failed
// write is just logged and the call goes on.
void DesktopDevice::Track(const std::string& kind, const std::string& eventName,
                          const std::string& valuesJson) {
    auto values = nlohmann::json::parse(valuesJson, nullptr, false);
    if (values.is_discarded() || !values.is_object())
        throw NativeError(kind + ": the values are not a JSON object");
    // The ordered type keeps kind, event and values in this order; the plain json type would sort
    // the keys and put event first.
    const nlohmann::ordered_json line = {{"kind", kind}, {"event", eventName}, {"values", values}};
    std::ofstream file(TrackingFile(), std::ios::app);
    // A file that could not be opened fails here too, as the stream is then already in its error
    // state.
    if (!(file << line.dump() << '\n'))
        engine::Log::Errorf("DesktopDevice: cannot append to {}", TrackingFile().string());
}

}  // namespace Torvik::Bramble::Platform
