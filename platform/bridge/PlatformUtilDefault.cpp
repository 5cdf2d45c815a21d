/*
 * Answers the platform operations without a native side: coin queries are posted to the coin
 * server, while others log a line, give a fixed value, call a hook or do nothing. Coin replies
 * pass through CoinServerRequest, which hands the callback either kFailMarker or kSuccessPrefix
 * followed by JSON, and which needs the SDKGaming instance to run the request. Fixed answers
 * arrive before the operation returns, and several operations never run their callback, so callers
 * can't count on one answer per call.
 */
#include "platform/bridge/PlatformUtilDefault.h"

#include <charconv>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/bridge/AdTypes.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"
#include "platform/web/SdkWebUtil.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;
namespace {

constexpr const char* kCoinFailPrefix = "PlatformUtilDefault coin server: ";

// An endpoint's path inside the coin service, whose host ends in the
// service's path.
consteval std::string_view InCoinService(std::string_view endpoint) {
    // Being consteval, this runs at compile time, so the endpoint has to be a constant. The result
    // is later appended to CoinServerHost(); appending the full endpoint there would repeat the
    // service's path.
    return api::InService(endpoint, api::kCoinService);
}

void Unavailable() {
    engine::Log::Info(PlatformUtilDefault::kUnavailableLine);
}

// An empty callback is skipped, so the operations that answer through here accept one.
void Answer(const Callback& callback, const std::string& payload) {
    if (callback) callback(payload);
}

// Posts `body` to the coin server's `path` on the SDK host and answers
// `callback` with the failure marker or the success prefix and the JSON of
// the data's `member` (the whole data when empty).
void CoinServerRequest(std::string_view path, std::string body, std::string_view member, Callback callback) {
    // Holds its own copy of the callback, as both handlers below use it and may run after this
    // function has returned. The reason goes to the log only; the callback sees just the marker.
    auto fail = [callback](const std::string& why) {
        engine::Log::Errorf("{}{}", kCoinFailPrefix, why);
        Answer(callback, PlatformUtil::kFailMarker);
    };
    SDKGaming* host = SDKGaming::instance();
    if (!host) return fail("no SDK host");
    // member is a view, and capturing it doesn't copy its characters, so it must point at storage
    // that outlives the request. The callers pass api constants or {}.
    auto reply = [callback, member, fail](const std::string& text) {
        const ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        // Checked ahead of ok so that a reply that isn't an envelope gets its own log text instead
        // of the envelope's message.
        if (envelope.code == -1) return fail("the reply is not an envelope");
        if (!envelope.ok) return fail(envelope.message);
        nlohmann::json data = envelope.data;
        // With member "m", data {"m":[1,2]} answers success|[1,2]. Data that isn't an object, or
        // lacks "m", becomes null and still counts as a success: success|null.
        if (!member.empty())
            data = data.is_object() ? data.value(member, nlohmann::json()) : nlohmann::json();
        Answer(callback, PlatformUtilDefault::kSuccessPrefix + data.dump());
    };
    auto failed = [fail](const std::string& text) {
        if (text == SdkWebUtil::kPostNotLoggedIn) return fail(text);
        // The request client has logged the transport error; a body is the server's.
        fail(text.empty() ? std::string("the request failed")
                          : "the request failed: " + SdkWebUtil::ForLog(text));
    };
    host->StartCoroutine(SdkWebUtil::SendPostRequest(BridgeHooks::CoinServerHost() + std::string(path),
                                                     std::move(body), reply, failed));
}

// nlohmann reads a braced list of string-keyed pairs as an object, so this single pair gives an
// object with one member, not an array.
std::string SysCodeBody(const std::string& sysCode) {
    return nlohmann::json{{api::kSysCode, sysCode}}.dump();
}

}  // namespace

void PlatformUtilDefault::GetCoinConfigList(Callback callback) {
    CoinServerRequest(InCoinService(api::kCoinConfigListPath), SDKGaming::kDefaultPayload,
                      api::kCoinConfigList, std::move(callback));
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

// Builds a fixed-form text from its arguments: "t" and "e" give lazada-macro?token=t&event=e.
std::optional<std::string> PlatformUtilDefault::GetLazadaMacro(const std::string& token,
                                                               const std::string& eventId) {
    return "lazada-macro?token=" + token + "&event=" + eventId;
}

std::optional<std::string> PlatformUtilDefault::GetAdId() {
    return kSuccessMarker;
}

void PlatformUtilDefault::GetUserCoinInfo(const std::string& sysCode, Callback callback) {
    CoinServerRequest(InCoinService(api::kUserCoinInfoPath), SysCodeBody(sysCode), api::kUserCoin,
                      std::move(callback));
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
    CoinServerRequest(InCoinService(api::kGenerateCoinSysCodePath), SysCodeBody(sysCode), api::kCoinConfig,
                      std::move(callback));
}

void PlatformUtilDefault::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                                 Callback callback) {
    const std::string body = nlohmann::json{{api::kSysCode, sysCode}, {api::kCoinCode, coinCode}}.dump();
    // The empty member makes the callback receive the whole data, unlike the other coin queries,
    // which pick out one member.
    CoinServerRequest(InCoinService(api::kUserCoinInfoSysCodePath), body, {}, std::move(callback));
}

void PlatformUtilDefault::OpenLazada(const std::string&, const std::string& clickUrl) {
    BridgeHooks::OpenUrl(clickUrl);
}

// Does nothing, and the callback never runs. LoginAgain ends here too, so neither reports an
// outcome.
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
    engine::Input::SetSystemCopyBuffer(content);
}

// The callback gets the fail marker even though the link was handed to the hook, so the marker
// here doesn't mean that nothing was opened.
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
    // Parsing with exceptions off turns malformed text into a discarded value, which fails
    // is_object(). A missing cversion, or one stored as a number, also ends as the empty string.
    const auto config = nlohmann::json::parse(BridgeHooks::LoginConfigJson(), nullptr, false);
    const std::string cversion = config.is_object() && config.value("cversion", nlohmann::json()).is_string()
                                     ? config["cversion"]
                                     : "";
    std::int32_t code = 0;
    const auto [end, error] = std::from_chars(cversion.data(), cversion.data() + cversion.size(), code);
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // trailing text: "120" gives 120, "1.2.0" stops after the 1 and answers 0, and "3000000000" is
    // out of range and answers 0.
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
    // A callback is run three times before PlayAd returns, with the reward ahead of the close, so
    // it has to cope with being entered while the caller is still inside this call.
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
    // The flag is static and so shared by all instances; a value set in one test would otherwise
    // carry over into the next.
    IsNewUser = false;
}

}  // namespace Torvik::Bramble::Platform
