/*
 * Turns engine log lines into posted error reports and, if switched on, records kept in memory.
 * Init registers a listener that converts the line's type and calls OnLogError, which passes
 * errors to SendError and may then store the line. SendError filters repeats, builds the JSON and
 * hands it to SendHttp. Switches, address, lists and sender share one static state, and a post
 * needs both SetSendServer(true) and a non-empty address.
 */
#include "framework/core/tools/debug/QvDebug.h"

#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "framework/core/tools/debug/DebugDataEx.h"

namespace Corvane {
namespace {

struct ReporterState {
    bool mIsSendServer = false;
    std::string url;
    bool recordLog = false;
    bool recordError = false;
    bool recordWarning = false;
    std::vector<std::string> mLogList;
    // UTF-16 lengths of condition plus trace already reported; the length alone is the key by
    // which SendError recognises a repeat.
    std::vector<std::int32_t> errorRepetion;
    bool isInit = false;
    int listenerId = -1;
    QvDebug::Sender sender;
};

ReporterState& State() {
    static ReporterState s;
    return s;
}

QvLogType FromEngine(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return QvLogType::Error;
        case engine::LogType::Warning:
            return QvLogType::Warning;
        // Info leaves the switch and becomes Log, so the listener itself never produces Assert or
        // Exception.
        case engine::LogType::Info:
            break;
    }
    return QvLogType::Log;
}

// Length in UTF-16 code units of UTF-8 text.
std::int32_t Utf16Length(const std::string& s) {
    std::int32_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        // A four-byte character needs a surrogate pair: "é" (C3 A9) counts 1, an emoji starting
        // with F0 counts 2.
        n += (c >= 0xF0) ? 2 : 1;
    }
    return n;
}

std::string DeviceName() {
    char host[256] = {};
    // The last byte is kept out of the call, so the zeroed buffer stays terminated even if the
    // name is cut short.
    if (gethostname(host, sizeof(host) - 1) != 0) return {};
    return host;
}

}  // namespace

void QvDebug::Init() {
    ReporterState& s = State();
    // Later calls do nothing until ResetReporter, so a line is not heard twice.
    if (s.isInit) return;
    s.isInit = true;
    s.errorRepetion.clear();
    if (s.listenerId >= 0) engine::Log::RemoveListener(s.listenerId);
    s.listenerId = engine::Log::AddListener([](engine::LogType type, const std::string& text) {
        // The empty trace makes SendError build one itself.
        OnLogError(text, std::string(), FromEngine(type));
    });
}

void QvDebug::OnLogError(const std::string& condition, const std::string& stackTrace, QvLogType type) {
    ReporterState& s = State();
    // Errors go to SendError whatever recordError says; that switch only governs the list.
    if (type == QvLogType::Error) SendError(condition, stackTrace);
    const bool keep = (type == QvLogType::Log && s.recordLog) ||
                      (type == QvLogType::Error && s.recordError) ||
                      (type == QvLogType::Warning && s.recordWarning);
    if (keep) s.mLogList.push_back(condition + stackTrace);
}

void QvDebug::SendError(const std::string& condition, const std::string& stackTrace) {
    ReporterState& s = State();
    // Tested first so that no stack is walked while sending is off.
    if (!s.mIsSendServer) return;
    // Skipping one frame leaves SendError itself out of the trace.
    const std::string trace = stackTrace.empty() ? BuildStackTrace(1) : stackTrace;
    const std::int32_t n = Utf16Length(condition + trace);
    if (std::find(s.errorRepetion.begin(), s.errorRepetion.end(), n) != s.errorRepetion.end()) return;
    DebugDataEx data;
    data.context = condition;
    data.stackTrace = trace;
    data.devices = DeviceName();
    // Noted before the post and whatever its outcome: with an empty address nothing is sent, yet
    // this length is still treated as reported afterwards.
    s.errorRepetion.push_back(n);
    SendHttp(data.ToJson());
}

void QvDebug::SendHttp(const std::string& json) {
    ReporterState& s = State();
    if (s.url.empty()) return;
    if (s.sender) {
        s.sender(s.url, json);
        return;
    }
    // Started and not awaited; the reply is not examined.
    engine::WebRequest::Post(s.url, json, {{"Content-Type", "application/json"}});
}

void QvDebug::SetSendServer(bool on) {
    State().mIsSendServer = on;
}

bool QvDebug::SetUrl(const std::string& address) {
    if (address.rfind("https://", 0) != 0) {
        State().url.clear();
        // An empty address is the accepted way to clear the setting: it gives true and no warning.
        if (!address.empty()) engine::Log::Warning("QvDebug: the error report address must be https");
        return address.empty();
    }
    State().url = address;
    return true;
}

void QvDebug::SetRecordLog(bool on) {
    State().recordLog = on;
}
void QvDebug::SetRecordError(bool on) {
    State().recordError = on;
}
void QvDebug::SetRecordWarning(bool on) {
    State().recordWarning = on;
}
const std::vector<std::string>& QvDebug::LogList() {
    return State().mLogList;
}
void QvDebug::SetSender(Sender sender) {
    State().sender = std::move(sender);
}

void QvDebug::ResetReporter() {
    ReporterState& s = State();
    // The listener must go before the state is overwritten, because its id would be lost and it
    // would go on calling OnLogError.
    if (s.listenerId >= 0) engine::Log::RemoveListener(s.listenerId);
    s = ReporterState{};
}

}  // namespace Corvane
