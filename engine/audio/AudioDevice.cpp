#include "engine/audio/AudioDevice.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The game's sounds are recorded at this rate: a clip at the mixer's rate
// loads without resampling (SDL's resampler took most of the start-up on
// the 8 s music). Mono clips are only widened to stereo.
constexpr int kFrequency = 22050;
// About 23 ms of output per buffer.
constexpr int kBufferFrames = 512;

struct DeviceState {
    bool tried = false;
    bool open = false;
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 2;
    long long nextPlay = 0;
    long long owner[32] = {};
};
DeviceState& State() {
    static DeviceState s;
    return s;
}

// ALSA's error handler: its lines go to the debug log instead of stderr.
void AlsaLine(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debugf("Audio: ALSA {}:{} ({}) {} ({})", file ? file : "?", line, function ? function : "?", text,
                err);
}

// ALSA writes its own lines to stderr when it finds no card (eight for a
// machine without sound). SDL loads the library by name, so its handler is
// set here first, on the same library, which stays loaded.
void RouteAlsaLines() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA: nothing of its own to route
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&AlsaLine);
}
}  // namespace

bool AudioDevice::Open() {
    DeviceState& s = State();
    if (s.tried) return s.open;
    s.tried = true;
    RouteAlsaLines();
    // A machine without sound is not a fault: one warning, and silence.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("Audio: no audio device ({}); sounds are silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Log::Warningf("Audio: no audio device ({}); sounds are silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    std::atexit([] {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL keeps some state until SDL_Quit; when nothing else runs, quit.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        State().open = false;
    });
    Uint16 format = 0;
    Mix_QuerySpec(&s.frequency, &format, &s.channels);
    s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    s.open = s.frequency > 0 && s.channels > 0 && s.bytesPerSample > 0;
    return s.open;
}

bool AudioDevice::isOpen() {
    return State().open;
}
int AudioDevice::frequency() {
    return State().frequency;
}
int AudioDevice::channels() {
    return State().channels;
}
int AudioDevice::bytesPerSample() {
    return State().bytesPerSample;
}

namespace {
bool Owns(int channel, long long playId) {
    return AudioDevice::isOpen() && channel >= 0 && channel < 32 && playId != 0 &&
           State().owner[channel] == playId;
}
int Mixed(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

int AudioDevice::Play(void* chunk, bool loop, float volume, long long& playId) {
    playId = 0;
    if (!chunk || !Open()) return -1;
    const int c = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
    if (c < 0 || c >= 32) {
        if (c >= 0) Mix_HaltChannel(c);
        Log::Warningf("Audio: no free channel ({}); the sound is silent", Mix_GetError());
        return -1;
    }
    Mix_Volume(c, Mixed(volume));
    playId = ++State().nextPlay;
    State().owner[c] = playId;
    return c;
}

void AudioDevice::Halt(int channel, long long playId) {
    if (!Owns(channel, playId)) return;
    Mix_HaltChannel(channel);
    State().owner[channel] = 0;
}

void AudioDevice::SetVolume(int channel, long long playId, float volume) {
    if (Owns(channel, playId)) Mix_Volume(channel, Mixed(volume));
}

void AudioDevice::Pause(int channel, long long playId) {
    if (Owns(channel, playId)) Mix_Pause(channel);
}

void AudioDevice::Resume(int channel, long long playId) {
    if (Owns(channel, playId)) Mix_Resume(channel);
}

}  // namespace engine
