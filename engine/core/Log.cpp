/*
 * Sends log lines to the console through spdlog and to registered listeners. Write prints at once
 * on the calling thread; listeners are called directly only on the main thread, while other
 * threads queue their lines until FlushPending delivers them. One LogState, made on first use,
 * holds all of this, and its mutex guards the listener list and the queue.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/EventList.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    HandlerList<Log::Listener> listeners;
    std::vector<std::pair<LogType, std::string>> pending;
    // The thread that first touches the log counts as the main one, until ResetForTests puts its
    // own caller in that place.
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
    // The list of the line's start: a listener may add or remove listeners.
    std::shared_ptr<const HandlerList<Log::Listener>::Entries> list;
    {
        std::lock_guard lock(s.mutex);
        list = s.listeners.Snapshot();
    }
    // Handlers run after the lock is released, because one that logs or changes the listeners
    // would otherwise lock the same mutex twice.
    for (const auto& entry : *list) entry->handler(type, text);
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
        // Copied, since the viewed text may be gone by the time of the flush.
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
    return s.listeners.Add(std::move(listener));
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.Remove(id);
}

void Log::FlushPending() {
    LogState& s = State();
    std::vector<std::pair<LogType, std::string>> lines;
    {
        std::lock_guard lock(s.mutex);
        // Swapping empties the queue under a short lock; lines queued during delivery wait for the
        // next flush.
        lines.swap(s.pending);
    }
    for (auto& [type, text] : lines) Deliver(s, type, text);
}

void Log::ResetForTests() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.Clear();
    s.pending.clear();
    s.mainThread = std::this_thread::get_id();
}

void Log::SetConsoleOutput(bool on) {
    State().console = on;
}

}  // namespace engine
