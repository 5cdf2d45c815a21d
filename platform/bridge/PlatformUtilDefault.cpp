#include "platform/bridge/PlatformUtilDefault.h"

#include <charconv>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/AdTypes.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/SDKGaming.h"

namespace Torvik::Bramble::Platform {
namespace {

constexpr const char* kCoinFailPrefix = "PlatformUtilDefault coin server: ";

void Unavailable() {
    engine::Log::Info(PlatformUtilDefault::kUnavailableLine);
}

void Answer(const Callback& callback, const std::string& payload) {
    if (callback) callback(payload);
}

// Sends `body` to the coin server's `path` and answers `callback` with the
// failure marker or the success prefix and the JSON of the data's `member`
// (the whole data without one).
void CoinServerRequest(const char* path, const std::string& body, const char* member, Callback callback) {
    auto fail = [callback](const std::string& why) {
        engine::Log::Errorf("{}{}", kCoinFailPrefix, why);
        Answer(callback, PlatformUtil::kFailMarker);
    };
    auto reply = [callback, member, fail](const std::string& text) {
        const auto envelope = nlohmann::json::parse(text, nullptr, false);
        if (envelope.is_discarded() || !envelope.is_object()) return fail("the reply is not a JSON object");
        const auto code = envelope.find("code");
        if (code == envelope.end() || !code->is_number_integer())
            return fail("the reply has no integer code");
        if (code->get<long long>() != 0) {
            const auto message = envelope.find("message");
            return fail(message != envelope.end() && message->is_string() ? message->get<std::string>() : "");
        }
        nlohmann::json data = envelope.value("data", nlohmann::json());
        if (member) data = data.is_object() ? data.value(member, nlohmann::json()) : nlohmann::json();
        Answer(callback, PlatformUtilDefault::kSuccessPrefix + data.dump());
    };
    BridgeHooks::Post(BridgeHooks::CoinServerHost() + path, body, reply, fail);
}

std::string SysCodeBody(const std::string& sysCode) {
    return nlohmann::json{{"sysCode", sysCode}}.dump();
}

}  // namespace

void PlatformUtilDefault::GetCoinConfigList(Callback callback) {
    CoinServerRequest("/coin/config/list", SDKGaming::kDefaultPayload, "configList", std::move(callback));
}

void PlatformUtilDefault::ReportUserProfile(const TextMap&, Callback) {
    Unavailable();
}

void PlatformUtilDefault::RequestIDFA(Callback) {
    Unavailable();
}

void PlatformUtilDefault::GetLanguagesAndCountry(Callback) {
    Unavailable();
}

std::optional<std::string> PlatformUtilDefault::GetLazadaMacro(const std::string& token,
                                                               const std::string& eventId) {
    return "lazada-macro?token=" + token + "&event=" + eventId;
}

std::optional<std::string> PlatformUtilDefault::GetAdId() {
    return kSuccessMarker;
}

void PlatformUtilDefault::GetUserCoinInfo(const std::string& sysCode, Callback callback) {
    CoinServerRequest("/coin/user/info", SysCodeBody(sysCode), "coinInfo", std::move(callback));
}

void PlatformUtilDefault::Invite(Callback callback) {
    engine::Log::Infof("PlatformUtilDefault invite: {}",
                       ShareConfigJson(BridgeHooks::InviteShareInputs(),
                                       Halvard::CountryLanguageManager::Ins().GetCountryCode()));
    Answer(callback, SDKGaming::kDefaultPayload);
}

void PlatformUtilDefault::LoginAgain(Callback callback) {
    SDKInit(std::move(callback));
}

void PlatformUtilDefault::SubUserScore(const std::string&, const std::string&, const std::string&,
                                       const std::string&, Callback) {
    Unavailable();
}

void PlatformUtilDefault::OpenRateGuide() {
    BridgeHooks::OpenRateView();
}

void PlatformUtilDefault::GenerateCoinSysCode(const std::string& sysCode, Callback callback) {
    CoinServerRequest("/coin/sys-code/generate", SysCodeBody(sysCode), "coinConfig", std::move(callback));
}

void PlatformUtilDefault::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                                 Callback callback) {
    const std::string body = nlohmann::json{{"sysCode", sysCode}, {"coinCode", coinCode}}.dump();
    CoinServerRequest("/coin/user/info-by-code", body, nullptr, std::move(callback));
}

void PlatformUtilDefault::OpenLazada(const std::string&, const std::string& clickUrl) {
    BridgeHooks::OpenUrl(clickUrl);
}

void PlatformUtilDefault::SDKInit(Callback) {}

void PlatformUtilDefault::OpenOKSpin(const std::string&) {
    Unavailable();
}

void PlatformUtilDefault::AddUserScore(const std::string&, const std::string&, const std::string&,
                                       const std::string&, Callback) {
    Unavailable();
}

void PlatformUtilDefault::InitOKSpin(const std::string& OkSpinAppKey,
                                     const std::vector<std::string>& placementIds) {
    engine::Log::Infof("PlatformUtilDefault InitOKSpin key {} placements [{}]", OkSpinAppKey,
                       fmt::join(placementIds, ", "));
}

void PlatformUtilDefault::InitApplovinMax() {}

void PlatformUtilDefault::CopyToClipBoard(const std::string& content) {
    copyBuffer = content;
}

void PlatformUtilDefault::OpenGame(const std::string&, const std::string&, const std::string& oneLinkUrl,
                                   Callback callback) {
    BridgeHooks::OpenUrl(oneLinkUrl);
    Answer(callback, kFailMarker);
}

void PlatformUtilDefault::ReportAFEvent(const std::string& eventName, const TextMap& values) {
    engine::Log::Infof("PlatformUtilDefault AF event {} values {} sent", eventName,
                       nlohmann::json(values).dump());
}

void PlatformUtilDefault::ReportEvent(const std::string&, const TextMap&, Callback callback) {
    Answer(callback, kSuccessMarker);
}

bool PlatformUtilDefault::IsOKSpinReady(const std::string&) {
    return true;
}

bool PlatformUtilDefault::IsInstalled(const std::string&) {
    return true;
}

std::int32_t PlatformUtilDefault::GetVersionCode() {
    const auto config = nlohmann::json::parse(BridgeHooks::LoginConfigJson(), nullptr, false);
    const std::string cversion = config.is_object() && config.value("cversion", nlohmann::json()).is_string()
                                     ? config["cversion"]
                                     : "";
    std::int32_t code = 0;
    const auto [end, error] = std::from_chars(cversion.data(), cversion.data() + cversion.size(), code);
    if (cversion.empty() || error != std::errc() || end != cversion.data() + cversion.size()) {
        engine::Log::Errorf("PlatformUtilDefault: cversion \"{}\" is not a 32-bit decimal integer", cversion);
        return 0;
    }
    return code;
}

void PlatformUtilDefault::ShowMediationDebugger() {
    Unavailable();
}

void PlatformUtilDefault::OpenWithdraw(const std::string&, Callback) {
    Unavailable();
}

void PlatformUtilDefault::PlayAd(const std::string&, const std::string&, const std::string&,
                                 Callback callback) {
    for (const auto event : {adCallbackType::loadShow, adCallbackType::rewardFinish, adCallbackType::close})
        Answer(callback, std::string(Name(event)));
}

void PlatformUtilDefault::SendEmail(const std::string& addresses, const std::string& title,
                                    const std::string& text) {
    engine::Log::Infof("PlatformUtilDefault e-mail to {} / {} / {}", addresses, title, text);
}

void PlatformUtilDefault::HideBanner() {
    Unavailable();
}

void PlatformUtilDefault::ShowBanner() {
    Unavailable();
}

void PlatformUtilDefault::ResetForTests() {
    IsNewUser = false;
    copyBuffer.clear();
}

}  // namespace Torvik::Bramble::Platform
