/*
 * Collects engine log lines, masks them and keeps them in two lists: the shared
 * FrameConst::logList, which CopyLog reads, and the view's own rows. Awake registers the listener
 * that feeds HandleLog, which stores each line and passes it to AddLogToView; OnDestroy or the
 * destructor removes that listener. The configuration text follows its own path: Update compares
 * the current login with the one last shown and calls RefreshConfig when they differ. The secrets
 * are gathered afresh for each masking, so a line is checked against the values held when it
 * arrives.
 */
#include "reward/core/views/RvLog.h"

#include <algorithm>
#include <chrono>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/HeaderUtils.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/views/SDKUIManager.h"

namespace Torvik::Bramble::RvSDK {
namespace {

ENGINE_REGISTER_COMPONENT(RvLog);

// Built on first use; Awake points it at the newest console, and Instance reads it.
engine::Handle<RvLog>& Live() {
    static engine::Handle<RvLog> live;
    return live;
}

constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

std::string LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%d %H:%M:%S} ", fmt::localtime(now));
}

LogType FromEngine(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return LogType::Error;
        case engine::LogType::Warning:
            return LogType::Warning;
        case engine::LogType::Info:
            break;
    }
    return LogType::Log;
}

void ReplaceAll(std::string& text, const std::string& secret) {
    // An empty search text matches at every position without using up any characters, so the loop
    // below would never end.
    if (secret.empty()) return;
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), RvLog::kMask);
}

// Every secret the process holds now: the login's token, the signed header
// whole and its signature, the signing secret and the keys of the settings.
std::vector<std::string> Secrets() {
    std::vector<std::string> secrets;
    if (const auto& header = FrameConst::AdHeader()) {
        secrets.push_back(*header);
        // Exceptions are off, so a malformed header gives a value that is not an object; its
        // fields are then skipped, but the whole header is already in the list.
        const auto json = nlohmann::json::parse(*header, nullptr, false);
        if (json.is_object())
            for (const char* field : {HeaderUtils::kSecondIdField, HeaderUtils::kSignField}) {
                const auto it = json.find(field);
                if (it != json.end() && it->is_string()) secrets.push_back(it->get<std::string>());
            }
    }
    if (const auto& login = FrameConst::loginInfo()) secrets.push_back(login->accountDto.accessToken);
    if (const auto config = SDKConfig::Instance()) {
        const LoginConfig& c = config->loginConfig;
        for (const std::string& s : {config->signSecret, c.is_AppKey, c.ascribeKey, c.applovinConfig.sdkKey})
            secrets.push_back(s);
    }
    // The longest first, so that a secret inside another is masked with it.
    std::sort(secrets.begin(), secrets.end(),
              [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return secrets;
}

std::string Masked(std::string text, const std::vector<std::string>& secrets) {
    // Relies on the order from Secrets: if a short secret were replaced first, a longer one
    // containing it would no longer match and its remainder would stay readable.
    for (const std::string& secret : secrets) ReplaceAll(text, secret);
    return text;
}

void MaskField(nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    // An empty value stays empty, so the reader can tell a key that is not set from one that is
    // hidden.
    if (it != json.end() && it->is_string() && !it->get<std::string>().empty()) *it = RvLog::kMask;
}

std::string ConfigText() {
    const auto config = SDKConfig::Instance();
    std::string text = fmt::format("SDK version: {}\n", config ? config->SDK_VERSION : "");
    if (config) {
        auto login = config->loginConfig.ToJson();
        MaskField(login, "is_AppKey");
        MaskField(login, "ascribeKey");
        if (login.contains("applovinConfig")) MaskField(login["applovinConfig"], "sdkKey");
        text += fmt::format("Login settings: {}\n", login.dump(2));
    } else {
        text += "Login settings: none (the settings did not load)\n";
    }
    text += fmt::format("Invite link id (Android): {}\n",
                        Platform::BridgeHooks::InviteShareInputs().shareConfig.OneLinkId_Android);
    if (const auto& info = FrameConst::loginInfo()) {
        // Works on a JSON copy, so the stored login keeps its token. Unlike MaskField, this writes
        // the mask even over an empty token.
        auto login = info->ToJson();
        if (login.contains("accountDto")) login["accountDto"]["accessToken"] = RvLog::kMask;
        text += fmt::format("Login: {}", login.dump(2));
    } else {
        text += fmt::format("Login: {}", RvLog::kNoLoginText);
    }
    // A second pass over the finished text catches a secret that also appears verbatim outside the
    // fields masked by name, such as in the invite link id.
    return RvLog::MaskSecrets(std::move(text));
}

// Which login is current: the account and its country; empty for none.
std::string LoginKey() {
    const auto& info = FrameConst::loginInfo();
    // The country is part of the key, so the same account with a new country code also counts as a
    // change and refreshes the text.
    return info ? fmt::format("{} {}", info->accountDto.userId, info->accountDto.countryCode) : std::string();
}

}  // namespace

RvLog* RvLog::Instance() {
    return Live().get();
}

void RvLog::Open() {
    SDKUIManager::Instance().ShowView(SceneType::Log);
}

std::string RvLog::MaskSecrets(std::string text) {
    return Masked(std::move(text), Secrets());
}

void RvLog::Fields(engine::FieldVisitor& v) {
    RvView::Fields(v);
    v.Field("logRoot", logRoot);
    v.Field("textParent", textParent);
    v.Field("logTxtObj", logTxtObj);
    v.Field("switchBtn", switchBtn);
    v.Field("clearBtn", clearBtn);
    v.Field("copyBtn", copyBtn);
    v.Field("configText", configText);
    v.Field("configCopyBtn", configCopyBtn);
    v.Field("showAdDebugBtn", showAdDebugBtn);
}

void RvLog::Awake() {
    Live() = engine::Handle<RvLog>(this);
    // Loaded before the first line arrives: its load may log.
    SDKConfig::Instance();
    engine::Log::Info("RvLog: the debug console is open");
    // Registered after the line above is logged, so this console does not capture its own opening
    // message.
    logListener_ = engine::Log::AddListener(
        [self = engine::Handle<RvLog>(this)](engine::LogType type, const std::string& line) {
            if (self) self->HandleLog(line, "", FromEngine(type));
        });
}

void RvLog::Start() {
    // Maps each button handle to its handler; a handle that is not set is skipped, so a layout may
    // leave buttons out.
    const std::pair<engine::Handle<engine::Button>*, void (RvLog::*)()> bindings[] = {
        {&switchBtn, &RvLog::SwitchClick},
        {&clearBtn, &RvLog::ClearLog},
        {&copyBtn, &RvLog::CopyLog},
        {&configCopyBtn, &RvLog::CopyConfig},
        {&showAdDebugBtn, &RvLog::ShowAdDebug}};
    for (const auto& [button, action] : bindings)
        if (*button) (*button)->onClick.AddListener([this, action = action] { (this->*action)(); });
    RefreshConfig();
}

void RvLog::OnDestroy() {
    engine::Log::RemoveListener(logListener_);
    // Zero marks the listener as removed, which keeps the destructor from removing it a second
    // time.
    logListener_ = 0;
}

RvLog::~RvLog() {
    // Covers a console destroyed without OnDestroy having run.
    if (logListener_) engine::Log::RemoveListener(logListener_);
}

void RvLog::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
    // Only errors and exceptions keep a trace. The listener from Awake passes an empty one, so a
    // trace has to come from a direct caller.
    const bool keepTrace = type == LogType::Error || type == LogType::Exception;
    // One look at the secrets serves both texts of the line.
    const std::vector<std::string> secrets = Secrets();
    LogVO log{Masked(message, secrets), keepTrace ? Masked(stackTrace, secrets) : std::string(), type};
    auto& captured = FrameConst::logList();
    // The test comes before the push and uses "greater than", so the list settles at maxLogs + 1
    // lines: with a limit of 100, the first removal happens when 101 are held.
    if (static_cast<int>(captured.size()) > FrameConst::maxLogs) captured.pop_front();
    // Stored before the handling_ check, so a nested line still reaches CopyLog.
    captured.push_back(log);
    // A line logged while a line is being shown is kept but not shown.
    if (handling_) return;
    // Showing a line may itself log, which calls HandleLog again; without the flag that could
    // recurse without end.
    handling_ = true;
    AddLogToView(log);
    handling_ = false;
}

void RvLog::AddLogToView(const LogVO& log) {
    LogItem item;
    // Over the limit, the oldest row's object is reused instead of creating another. With no
    // template the item has no object or text, yet its log is still listed.
    if (static_cast<int>(logList.size()) > FrameConst::maxLogs) {
        item = std::move(logList.front());
        logList.erase(logList.begin());
    } else if (logTxtObj) {
        engine::GameObject* obj = engine::GameObject::Instantiate(logTxtObj.get(), textParent.get());
        item.obj = engine::Handle<engine::GameObject>(obj);
        item.text = engine::Handle<engine::Text>(obj->GetComponentInChildren<engine::Text>(true));
    }
    item.log = log;
    if (engine::GameObject* obj = item.obj.get()) {
        obj->transform()->SetParent(textParent.get(), false);
        obj->SetActive(true);
        obj->transform()->SetLocalScale(engine::Vector3(1.0f));
        // A reused row still sits at the top among its siblings, so it has to be moved to the
        // bottom to read as the newest.
        obj->transform()->SetAsLastSibling();
    }
    if (engine::Text* text = item.text.get()) {
        const bool red = log.type == LogType::Error || log.type == LogType::Exception;
        text->color = red                            ? engine::Color::Red()
                      : log.type == LogType::Warning ? kYellow
                                                     : engine::Color::White();
        // The time is taken when the row is filled and is not stored in the log, so copied text
        // has no times.
        text->text = LocalNow() + log.message;
    }
    logList.push_back(std::move(item));
}

void RvLog::SwitchClick() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // Three quick taps close the console: the first sets click to 1, the second finds 1 and leaves
    // 2, the third finds 2 and closes. A slower tap starts again at 1. The first two taps each
    // toggle logRoot as well, so together they leave its visibility as it was.
    if (now - lastClickTime <= kQuickTapSeconds) {
        if (click++ >= 2) {
            click = 0;
            engine::PlayerPrefs::SetInt(Platform::SDKGaming::kConsoleFlagKey, 0);
            Close();
            return;
        }
    } else {
        click = 1;
    }
    lastClickTime = now;
    if (logRoot) logRoot->SetActive(!logRoot->activeSelf());
    RefreshConfig();
}

void RvLog::Update() {
    // Polled each frame, since a login can land while the console is already open; the text is
    // rebuilt only when the key changes.
    if (LoginKey() != shownLogin_) RefreshConfig();
}

void RvLog::RefreshConfig() {
    // Recorded before the configText check, so a layout without that text does not call this again
    // every frame.
    shownLogin_ = LoginKey();
    if (!configText) return;
    configText->text = ConfigText();
    StartCoroutine(ResetUI(configText));
}

engine::Routine RvLog::ResetUI(engine::Handle<engine::Text> config) {
    // The text may be destroyed during the wait, so the handle is tested again before use.
    co_await engine::WaitForSeconds{0.1f};
    if (!config) co_return;
    engine::Transform* parent = config->transform()->parent();
    if (auto* layout = parent ? parent->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr)
        layout->spacing = 1.0f;
}

void RvLog::ClearLog() {
    // Both lists are cleared, so lines removed from view are also gone from what CopyLog copies.
    FrameConst::logList().clear();
    for (const LogItem& item : logList)
        if (item.obj) engine::GameObject::Destroy(item.obj.get());
    logList.clear();
}

void RvLog::CopyLog() {
    std::string text;
    // Reads the shared list rather than the rows, so lines kept but not shown are copied too.
    for (const LogVO& log : FrameConst::logList()) (text += log.message) += kLineSeparator;
    Platform::PlatformUtil::GetInstance().CopyToClipBoard(text);
}

void RvLog::CopyConfig() {
    // Copies the text on display, or builds it on the spot when the layout has no field for it.
    Platform::PlatformUtil::GetInstance().CopyToClipBoard(configText ? configText->text : ConfigText());
}

void RvLog::ShowAdDebug() {
    Platform::PlatformUtil::GetInstance().ShowMediationDebugger();
}

void RvLog::Close() {
    if (!isLockView) Destroy();
}

}  // namespace Torvik::Bramble::RvSDK
