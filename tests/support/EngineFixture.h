#pragma once
// Test fixture: a fresh headless engine per test (scenes, routines, systems,
// registries and log listeners reset), a temporary user data folder, and the
// log lines of the test.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace test_support {

struct LogLine {
    engine::LogType type;
    std::string text;
};

// Records every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    int Count(engine::LogType type) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<LogLine> lines_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `n` frames of `dt` seconds.
    void Frames(int n, float dt = 0.02f);
    // Runs frames until `done` holds or 20 s of wall time pass (a guard for
    // work on other threads, not a timing); returns whether it held.
    bool FramesUntil(const std::function<bool()>& done, float dt = 0.02f);
    const std::filesystem::path& tempDir() const { return tempDir_; }
    LogCapture& log() { return *log_; }

private:
    std::filesystem::path tempDir_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace test_support
