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

// Each method's arguments: A the activity, t a text, a a text array, i a
// callback id.
const std::map<std::string, std::string>& Signatures() {
    static const std::map<std::string, std::string> signatures = {
        {"GetCoinConfigList", "i"},
        {"ReportUserProfile", "ti"},
        {"GetLanguagesAndCountry", "i"},
        {"GetLazadaMacro", "Att"},
        {"GetAdId", ""},
        {"GetUserCoinInfo", "ti"},
        {"Invite", "Ati"},
        {"LoginAgain", "i"},
        {"SubUserScore", "tttti"},
        {"GenerateCoinSysCode", "ti"},
        {"GetUserCoinInfoSysCode", "tti"},
        {"OpenLazada", "Att"},
        {"SDKInit", "ti"},
        {"OpenOKSpin", "t"},
        {"AddUserScore", "tttti"},
        {"InitOKSpin", "Ata"},
        {"InitApplovinMax", "A"},
        {"CopyToClipBoard", "At"},
        {"OpenGame", "Attti"},
        {"ReportAFEvent", "Att"},
        {"ReportEvent", "tti"},
        {"IsOKSpinReady", "t"},
        {"IsInstalled", "At"},
        {"GetVersionCode", "A"},
        {"ShowMediationDebugger", "A"},
        {"OpenWithdraw", "Ati"},
        {"PlayAd", "Attti"},
        {"SendEmail", "Attt"},
        {"HideBanner", ""},
        {"ShowBanner", ""},
    };
    return signatures;
}

void CheckArguments(const std::string& method, const std::string& signature, const NativeArgs& args) {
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

const std::string& Text(const NativeArgs& args, std::size_t i) {
    return std::get<std::string>(args[i]);
}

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

void DesktopDevice::Define() {
    NativeClass::Define(PlatformUtilAndroid::kActivityClass)
        ->SetStaticField(PlatformUtilAndroid::kCurrentActivityField, kActivity);
    NativeClass::Define(PlatformUtilAndroid::kApplicationClass);
    auto utils = NativeClass::Define(PlatformUtilAndroid::kUtilsClass);
    for (const auto& [method, signature] : Signatures()) {
        utils->SetStaticMethod(method, [method = method, signature = signature](const NativeArgs& args) {
            CheckArguments(method, signature, args);
            DesktopDevice* device = Get();
            if (!device) throw NativeError("the desktop device side is not installed");
            return device->Handle(method, args);
        });
    }
}

void DesktopDevice::ScriptAd(std::vector<adCallbackType> events) {
    adScripts_.push_back(std::move(events));
}

void DesktopDevice::ScriptReply(const std::string& method, std::optional<std::vector<std::string>> parts) {
    replyScripts_[method].push_back(std::move(parts));
}

std::filesystem::path DesktopDevice::TrackingFile() {
    return engine::Paths::UserDataDir() / kTrackingFileName;
}

std::string DesktopDevice::LanguagesAndCountry() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto underscore = locale.find('_');
    if (locale.empty() || locale == "C" || locale == "POSIX" || underscore == std::string::npos ||
        underscore == 0 || underscore + 1 == locale.size())
        return "en-US";
    return locale.substr(0, underscore) + "-" + locale.substr(underscore + 1);
}

NativeResult DesktopDevice::Handle(const std::string& method, const NativeArgs& args) {
    calls_.push_back({method, args});
    const std::string id =
        !args.empty() && Signatures().at(method).back() == 'i' ? Text(args, args.size() - 1) : "";
    if (method == "PlayAd") {
        PlayAd(args);
    } else if (method == "ReportEvent") {
        Track(method, Text(args, 0), Text(args, 1));
        Answer(method, id, Status(true));
    } else if (method == "ReportAFEvent") {
        Track(method, Text(args, 1), Text(args, 2));
    } else if (method == "ReportUserProfile") {
        Answer(method, id, Status(true));
    } else if (method == "GetLanguagesAndCountry") {
        Answer(method, id, {LanguagesAndCountry()});
    } else if (method == "CopyToClipBoard") {
        clipboard_ = Text(args, 1);
        engine::Input::SetSystemCopyBuffer(clipboard_);
    } else if (method == "ShowBanner" || method == "HideBanner") {
        SetBannerShown(method == "ShowBanner");
    } else if (method == "GetVersionCode") {
        return versionCode;
    } else if (method == "GetAdId") {
        return adId;
    } else if (method == "IsInstalled" || method == "IsOKSpinReady") {
        return false;
    } else if (method == "GetLazadaMacro") {
        engine::Log::Info("DesktopDevice: no partner links on the desktop");
        return std::string();
    } else if (method == "SDKInit" || method == "LoginAgain" || DesktopCoins::Handles(method)) {
        if (!AnswerScripted(method, id)) AskServer(method, args, id);
    } else if (!id.empty()) {
        Answer(method, id, Status(false));
    } else {
        engine::Log::Infof("DesktopDevice: {} has nothing to do on the desktop", method);
    }
    return std::monostate{};
}

void DesktopDevice::Answer(const std::string& method, const std::string& id, std::vector<std::string> parts) {
    if (AnswerScripted(method, id)) return;
    if (parts == Status(false))
        engine::Log::Infof("DesktopDevice: {} is not answered on the desktop yet; it fails", method);
    NativeAnswerQueue::PostAnswer(id, parts);
}

bool DesktopDevice::AnswerScripted(const std::string& method, const std::string& id) {
    auto script = replyScripts_.find(method);
    if (script == replyScripts_.end() || script->second.empty()) return false;
    auto scripted = std::move(script->second.front());
    script->second.pop_front();
    if (scripted) NativeAnswerQueue::PostAnswer(id, *scripted);
    return true;
}

void DesktopDevice::AskServer(const std::string& method, const NativeArgs& args, const std::string& id) {
    auto answer = [id](std::vector<std::string> parts) { NativeAnswerQueue::PostAnswer(id, parts); };
    const std::string place = LanguagesAndCountry();
    const std::string country = place.substr(place.rfind('-') + 1);
    if (method == "SDKInit") return login_.Login(Text(args, 0), country, std::move(answer));
    if (method == "LoginAgain") return login_.LoginAgain(country, std::move(answer));
    std::vector<std::string> texts;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) texts.push_back(Text(args, i));
    DesktopCoins::Send(method, texts, login_.adHeader(), std::move(answer));
}

void DesktopDevice::PlayAd(const NativeArgs& args) {
    const std::string& adType = Text(args, 2);
    const AdType type = ParseAdType(adType);
    playedAds_.push_back({Text(args, 1), adType, Text(args, 3)});
    AdPanel::Report report = [id = Text(args, 4)](adCallbackType event) {
        NativeAnswerQueue::Post(id + "|" + std::string(Name(event)));
    };
    if (type == AdType::reward)
        report = AdWatchReport::Wrap(std::move(report), Text(args, 1), login_.sharedAdHeader());
    if (!adScripts_.empty()) {
        for (const auto event : adScripts_.front()) report(event);
        adScripts_.pop_front();
        return;
    }
    if (adPanel()) {
        engine::Log::Warning("DesktopDevice: an ad is already on screen; this one fails to load");
        report(adCallbackType::loadFail);
        return;
    }
    adPanel_ = engine::Handle<AdPanel>(AdPanel::Show(type, std::move(report)));
}

void DesktopDevice::SetBannerShown(bool shown) {
    if (!bannerStrip_) bannerStrip_ = engine::Handle<BannerStrip>(BannerStrip::Create());
    if (shown)
        bannerStrip_->Show();
    else
        bannerStrip_->Hide();
}

void DesktopDevice::Track(const std::string& kind, const std::string& eventName,
                          const std::string& valuesJson) {
    auto values = nlohmann::json::parse(valuesJson, nullptr, false);
    if (values.is_discarded() || !values.is_object())
        throw NativeError(kind + ": the values are not a JSON object");
    const nlohmann::ordered_json line = {{"kind", kind}, {"event", eventName}, {"values", values}};
    std::ofstream file(TrackingFile(), std::ios::app);
    if (!(file << line.dump() << '\n'))
        engine::Log::Errorf("DesktopDevice: cannot append to {}", TrackingFile().string());
}

}  // namespace Torvik::Bramble::Platform
