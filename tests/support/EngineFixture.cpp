/*
 * Gives each test a freshly reset engine, a temporary folder of its own and a log listener, and
 * steps frames when the test asks. Both stepping methods end in Runtime::Step, called on the
 * test's own thread.
 */
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <random>
#include <thread>

#include <unistd.h>

#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

namespace test_support {

LogCapture::LogCapture() {
    // The callback holds `this`, so the object must stay at one address until the destructor
    // removes the listener by its id.
    id_ = engine::Log::AddListener([this](engine::LogType t, const std::string& s) {
        lines_.push_back({t, s});
    });
}
LogCapture::~LogCapture() {
    engine::Log::RemoveListener(id_);
}

bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(const std::string& fragment) const {
    // Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty
    // fragment matches every line.
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(engine::LogType type) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.type == type) ++n;
    return n;
}

void EngineTest::SetUp() {
    engine::Runtime::Reset();
    std::random_device rd;
    tempDir_ = std::filesystem::temp_directory_path() /
               ("slice-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(tempDir_);
    engine::Paths::SetUserDataDir(tempDir_ / "userdata");
    // Comes after the reset, which clears log listeners.
    log_ = std::make_unique<LogCapture>();
}

void EngineTest::TearDown() {
    engine::Runtime::Reset();
    log_.reset();
    engine::Paths::SetUserDataDir({});
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
}

void EngineTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Runtime::Get().Step(dt);
}

bool EngineTest::FramesUntil(const std::function<bool()>& done, float dt) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // `done` is asked before the first frame, so a condition that already holds runs none. The
    // deadline is read between frames and cannot interrupt one.
    while (!done()) {
        if (std::chrono::steady_clock::now() > guard) return false;
        Frames(1, dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test_support
