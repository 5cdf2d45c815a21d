/*
 * Routes native messages to stored callbacks and keeps the running totals of play time.
 * bindCallBack gives out an id, and SDKCallBack later splits a message on '|', takes the first
 * part as that id and passes the rest on as the payload. Awake publishes the component through
 * Live, runs the start hooks and starts the routine that calls AddOnlineSecond. The hooks are
 * static, so they are set apart from the component and outlast it, while the callbacks belong to
 * the one instance.
 */
#include "platform/bridge/SDKGaming.h"

#include <chrono>
#include <vector>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/BridgeHooks.h"

namespace Torvik::Bramble::Platform {
namespace {

ENGINE_REGISTER_COMPONENT(SDKGaming);

engine::Handle<SDKGaming>& Live() {
    static engine::Handle<SDKGaming> live;
    return live;
}

std::string LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(now));
}

// Takes parts 1 to 3 and drops later ones: "7|a|b|c|d" gives "a|b|c", and a bare "7" gives the
// default payload.
std::string Payload(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return SDKGaming::kDefaultPayload;
    std::string payload(parts[1]);
    for (std::size_t i = 2; i < parts.size() && i <= 3; ++i) (payload += SDKGaming::kJoinText) += parts[i];
    return payload;
}

bool LoginConfigOpensLog() {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. A
    // missing or non-boolean member counts as false.
    const auto json = nlohmann::json::parse(BridgeHooks::LoginConfigJson(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("SDKGaming: the login configuration is not a JSON object");
        return false;
    }
    const auto it = json.find("isOpenLog");
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

// The id as the log may show it: a message that does not start with an id
// is shown by its size only.
std::string LoggedId(const std::string& id) {
    // Ten digits are enough for the largest 32-bit int, 2147483647, and so for the ids that
    // bindCallBack makes.
    const bool decimal =
        !id.empty() && id.size() <= 10 && id.find_first_not_of("0123456789") == std::string::npos;
    return decimal ? id : fmt::format("(not an id, {} characters)", id.size());
}

}  // namespace

SDKGaming* SDKGaming::instance() {
    return Live().get();
}

std::string SDKGaming::bindCallBack(Callback callback) {
    // Counted up before use, so the first id is "1". The entry stays in the map after an answer,
    // which lets one id receive several messages, as the events of an ad do.
    ++callBackId;
    std::string id = std::to_string(callBackId);
    callBackMap[id] = std::move(callback);
    return id;
}

void SDKGaming::SDKCallBack(std::string_view msgName) {
    if (msgName.empty()) return;
    const auto parts = engine::Split(msgName, '|');
    const std::string& id = parts[0];
    // The message itself may carry tokens and signed headers: only its size is logged.
    engine::Log::Infof("SDKCallBack id {} ({} characters)", LoggedId(id), msgName.size());
    const auto it = callBackMap.find(id);
    if (it == callBackMap.end()) {
        engine::Log::Errorf("SDKCallBack: no callback registered under id {}", LoggedId(id));
        return;
    }
    // A null callback can be bound, and calling an empty std::function would throw.
    if (!it->second) return;
    // A copy: the callback may register further callbacks.
    const Callback callback = it->second;
    callback(Payload(parts));
}

void SDKGaming::OnOkSpinReady(const std::string& placement) {
    if (okSpinBannerReady) okSpinBannerReady(placement);
}

void SDKGaming::ShowLogView() {
    if (showLogView)
        showLogView();
    else
        engine::Log::Warning("SDKGaming: no debug console to open");
}

void SDKGaming::OnApplicationFocus(bool focus) {
    engine::Log::Infof("SDKGaming: application focus {}", focus);
    if (!focus) engine::PlayerPrefs::SetString(kPauseTimeKey, LocalNow());
}

void SDKGaming::Fields(engine::FieldVisitor& v) {
    v.Field("uiCamera", uiCamera);
}

void SDKGaming::Awake() {
    // Published before the hooks run, so that code they call can already reach the host through
    // instance().
    Live() = engine::Handle<SDKGaming>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::PlayerPrefs::SetString(kLaunchTimeKey, LocalNow());
    if (hostCreated) hostCreated(*this);
    // The configuration is checked first, so its error is logged even when the stored flag would
    // open the console anyway.
    if (LoginConfigOpensLog() || engine::PlayerPrefs::GetInt(kConsoleFlagKey) == 1) ShowLogView();
    PlatformUtil::GetInstance().InitApplovinMax();
    StartCoroutine(OnlineTimeRoutine(this));
}

void SDKGaming::Update() {
    if (timerTick) timerTick();
}

// Waits before it counts, so a second is added once it has passed. The loop has no end of its own
// and holds a plain pointer, so it must not outlive its host.
engine::Routine SDKGaming::OnlineTimeRoutine(SDKGaming* host) {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        host->AddOnlineSecond();
    }
}

// Counts on from the stored total. With 119 seconds and 1 minute stored, this call stores 120 and
// 2 and reports 2; the next gives 121 / 60 = 2 and returns early.
void SDKGaming::AddOnlineSecond() {
    const int seconds = engine::PlayerPrefs::GetInt(kOnlineSecondsKey) + 1;
    engine::PlayerPrefs::SetInt(kOnlineSecondsKey, seconds);
    const int minutes = seconds / 60;
    if (engine::PlayerPrefs::GetInt(kOnlineMinutesKey) >= minutes) return;
    // Stored before the report and even without a hook, so a minute passed while the hook is unset
    // is not reported later.
    engine::PlayerPrefs::SetInt(kOnlineMinutesKey, minutes);
    if (onlineMinutesReport) onlineMinutesReport(minutes);
}

void SDKGaming::ResetForTests() {
    Live().reset();
    onlineMinutesReport = nullptr;
    timerTick = nullptr;
    okSpinBannerReady = nullptr;
    showLogView = nullptr;
    hostCreated = nullptr;
}

}  // namespace Torvik::Bramble::Platform
