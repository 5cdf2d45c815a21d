/*
 * The constructor registers a listener that appends to lines, the destructor removes it by its id,
 * and the queries scan what has gathered so far.
 */
#pragma once
// Records the engine log lines written while it lives.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Corvane::test {

struct LogLine {
    engine::LogType type;
    std::string text;
};

class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddListener([this](engine::LogType t, const std::string& s) { lines.push_back({t, s}); });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    // The listener holds this object's address. A copy would receive no lines itself, and its
    // destructor would remove the original's listener.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Compares the whole text, so part of a message does not count.
    int Count(engine::LogType type, const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const LogLine& l) { return l.type == type && l.text == text; }));
    }
    bool Has(engine::LogType type, const std::string& text) const { return Count(type, text) > 0; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& l : lines) out.push_back(l.text);
        return out;
    }

    std::vector<LogLine> lines;

private:
    int id_ = -1;
};

}  // namespace Corvane::test
