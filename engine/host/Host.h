#pragma once
// The frame loop of the app: a window through SDL2 when there is a display,
// an offscreen target otherwise or with --headless.
//
// Flags: --headless, --frames N (stop after N frames), --screenshot FILE
// (write the last frame as PNG), --size WxH, --scene NAME.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HostOptions {
    bool headless = false;
    long long frames = -1;  // run until closed
    std::string screenshot;
    int width = 540;
    int height = 960;
    std::string title = "Slice";
    std::string scene;
    bool ok = true;  // false when the arguments could not be read
    std::string error;
};

HostOptions ParseHostArgs(int argc, char** argv, HostOptions defaults = {});

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the window or the offscreen target; false (logged) on failure.
    bool Init();
    // Runs frames until quit, the window closes or the frame count is
    // reached; writes the screenshot if asked. Returns the exit code.
    int Run();
    void RequestQuit() { quit_ = true; }
    bool headless() const { return headless_; }

    // Hears every SDL event (as `const SDL_Event*`) before the frame runs.
    static int AddEventListener(std::function<void(const void* sdlEvent)> listener);
    static void RemoveEventListener(int id);

private:
    HostOptions options_;
    bool headless_ = false;
    bool quit_ = false;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
};

}  // namespace engine
