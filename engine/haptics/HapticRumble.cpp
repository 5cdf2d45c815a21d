#include "engine/haptics/HapticRumble.h"

#include <SDL.h>

namespace engine::haptic_rumble {
namespace {

constexpr float kStrength = 0.5f;

struct RumbleState {
    bool tried = false;
    bool subsystem = false;
    SDL_Haptic* device = nullptr;
};

RumbleState& State() {
    static RumbleState s;
    return s;
}

// The first device that can rumble, or null; looked for once.
SDL_Haptic* Device() {
    RumbleState& s = State();
    if (s.tried) return s.device;
    s.tried = true;
    s.subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!s.subsystem || SDL_NumHaptics() <= 0) return nullptr;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (h && SDL_HapticRumbleInit(h) == 0) {
        s.device = h;
    } else if (h) {
        SDL_HapticClose(h);
    }
    return s.device;
}

}  // namespace

void Play(int durationMs) {
    if (SDL_Haptic* h = Device()) SDL_HapticRumblePlay(h, kStrength, static_cast<Uint32>(durationMs));
}

void Close() {
    RumbleState& s = State();
    if (s.device) SDL_HapticClose(s.device);
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    s = RumbleState{};
}

}  // namespace engine::haptic_rumble
