#pragma once
// The framework's static log facade, with one section timer and an error
// reporter. The reporter stays off unless configured: once installed with
// Init it hears every engine log line and posts each new error line, with a
// stack trace and the device's name, as JSON to an https address.
// (The reporter is in QvReporter.cpp, call stacks in QvStackTrace.cpp.)

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace Corvane {

// The engine's kinds of log line as the reporter sees them.
enum class QvLogType { Error, Assert, Warning, Log, Exception };

class QvDebug {
public:
    template <class T>
    static void Log(const T& value) {
        WriteInfo(Text(value));
    }
    template <class T>
    static void LogWarning(const T& value) {
        WriteWarning(Text(value));
    }
    template <class T>
    static void LogError(const T& value) {
        WriteError(Text(value));
    }

    static void BeginTimer(const std::string& label);
    static void EndTimer();
    static void BeginSample(const std::string&) {}
    static void EndSample() {}

    // Installs the reporter once: registers OnLogError with the engine's log.
    static void Init();
    static void OnLogError(const std::string& condition, const std::string& stackTrace, QvLogType type);
    static void SendError(const std::string& condition, const std::string& stackTrace);

    // Configuration of the reporter (nothing in the game sets it).
    static void SetSendServer(bool on);
    // Accepts only an https address; anything else leaves the address empty.
    static bool SetUrl(const std::string& address);
    static void SetRecordLog(bool on);
    static void SetRecordError(bool on);
    static void SetRecordWarning(bool on);
    static const std::vector<std::string>& LogList();
    // Where posts go: (address, JSON body). The default is the engine's web
    // request, started and not awaited.
    using Sender = std::function<void(const std::string& url, const std::string& body)>;
    static void SetSender(Sender sender);

    // The call stack of the caller, one "[CALL STACK][i]: Type.Method" line
    // per frame, innermost first.
    static std::string BuildStackTrace(int skipFrames = 0);

    // Back to the start values (test support).
    static void ResetForTests();

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else
            return fmt::format("{}", value);
    }
    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);
    static void SendHttp(const std::string& json);
    static void ResetReporter();
    // Reserved beside the reporter's set-up; does nothing.
    static void HookDebug() {}
};

}  // namespace Corvane
