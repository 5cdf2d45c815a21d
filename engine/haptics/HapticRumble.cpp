#include "engine/haptics/HapticRumble.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

namespace engine::haptic_rumble {
namespace {

constexpr float kStrength = 0.5f;

// SDL's haptic subsystem scans the input devices as it starts, which takes
// longer than a frame: the search runs on a thread of its own, and a rumble
// asked for meanwhile is played once the device is open. The thread is
// SDL's, so that SDL frees what it keeps per thread when the search ends.
struct RumbleState {
    std::mutex mutex;
    SDL_Thread* search = nullptr;
    bool started = false;    // the search was started
    bool subsystem = false;  // SDL's haptic subsystem is up (closed by Close)
    SDL_Haptic* device = nullptr;
    std::atomic<bool> done{false};  // the search has finished
    int pendingMs = 0;              // a rumble asked for during the search
};

RumbleState& State() {
    static RumbleState s;
    return s;
}

int Search(void*) {
    RumbleState& s = State();
    const bool subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    SDL_Haptic* device = nullptr;
    if (subsystem && SDL_NumHaptics() > 0) {
        SDL_Haptic* h = SDL_HapticOpen(0);
        if (h && SDL_HapticRumbleInit(h) == 0) {
            device = h;
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
    std::lock_guard lock(s.mutex);
    s.subsystem = subsystem;
    s.device = device;
    if (device && s.pendingMs > 0) SDL_HapticRumblePlay(device, kStrength, static_cast<Uint32>(s.pendingMs));
    s.pendingMs = 0;
    s.done = true;
    return 0;
}

}  // namespace

void Prepare() {
    RumbleState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.started) return;
        s.started = true;
    }
    SDL_Thread* thread = SDL_CreateThread(&Search, "haptics", nullptr);
    if (!thread) {
        Search(nullptr);  // no thread: the search runs here, once
        return;
    }
    std::lock_guard lock(s.mutex);
    s.search = thread;
}

void Play(int durationMs) {
    RumbleState& s = State();
    Prepare();
    std::lock_guard lock(s.mutex);
    if (!s.done) {
        s.pendingMs = durationMs;
    } else if (s.device) {
        SDL_HapticRumblePlay(s.device, kStrength, static_cast<Uint32>(durationMs));
    }
}

bool Ready() {
    return State().done;
}

void Close() {
    RumbleState& s = State();
    if (s.search) SDL_WaitThread(s.search, nullptr);
    std::lock_guard lock(s.mutex);
    s.search = nullptr;
    if (s.device) SDL_HapticClose(s.device);
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    s.started = false;
    s.subsystem = false;
    s.device = nullptr;
    s.done = false;
    s.pendingMs = 0;
}

}  // namespace engine::haptic_rumble
