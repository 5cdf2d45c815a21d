#pragma once
// The engine's log: information, warning and error lines (spdlog underneath).
// Listeners hear every line on the main thread; lines logged on other threads
// reach them at the start of the next frame. Debug lines are for the console
// alone: they show when the environment sets SPDLOG_LEVEL=debug, and
// listeners never hear them.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view text) { Write(LogType::Info, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    template <class... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogType::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogType::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogType::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void Debug(std::string_view text);
    template <class... Args>
    static void Debugf(fmt::format_string<Args...> f, Args&&... args) {
        Debug(fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(LogType type, std::string_view text);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Delivers lines queued by other threads; the frame loop calls it.
    static void FlushPending();
    // Test support: drops every listener and queued line.
    static void ResetForTests();
    // Stops echoing to the console (listeners still hear every line).
    static void SetConsoleOutput(bool on);
};

}  // namespace engine
