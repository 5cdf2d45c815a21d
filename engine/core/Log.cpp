#include "engine/core/Log.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::vector<std::pair<LogType, std::string>> pending;
    std::thread::id mainThread = std::this_thread::get_id();
    bool console = true;
    std::shared_ptr<spdlog::logger> logger = MakeLogger();

    static std::shared_ptr<spdlog::logger> MakeLogger() {
        auto logger = spdlog::stderr_color_mt("engine");
        spdlog::cfg::load_env_levels();  // SPDLOG_LEVEL=debug shows debug lines
        return logger;
    }
};

LogState& State() {
    static LogState s;
    return s;
}

void Deliver(LogState& s, LogType type, const std::string& text) {
    // Copy first: a listener may add or remove listeners.
    std::vector<Log::Listener> copy;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    for (auto& l : copy) l(type, text);
}

}  // namespace

void Log::Write(LogType type, std::string_view text) {
    LogState& s = State();
    if (s.console) {
        switch (type) {
            case LogType::Info:
                s.logger->info("{}", text);
                break;
            case LogType::Warning:
                s.logger->warn("{}", text);
                break;
            case LogType::Error:
                s.logger->error("{}", text);
                break;
        }
    }
    if (std::this_thread::get_id() != s.mainThread) {
        std::lock_guard lock(s.mutex);
        s.pending.emplace_back(type, std::string(text));
        return;
    }
    Deliver(s, type, std::string(text));
}

void Log::Debug(std::string_view text) {
    LogState& s = State();
    if (s.console) s.logger->debug("{}", text);
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

void Log::FlushPending() {
    LogState& s = State();
    std::vector<std::pair<LogType, std::string>> lines;
    {
        std::lock_guard lock(s.mutex);
        lines.swap(s.pending);
    }
    for (auto& [type, text] : lines) Deliver(s, type, text);
}

void Log::ResetForTests() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
    s.pending.clear();
    s.mainThread = std::this_thread::get_id();
}

void Log::SetConsoleOutput(bool on) {
    State().console = on;
}

}  // namespace engine
