#include "engine/audio/AudioDevice.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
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
}  // namespace

bool AudioDevice::Open() {
    DeviceState& s = State();
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Errorf("Audio: SDL audio could not start ({}); sounds are silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Errorf("Audio: the mixer could not open ({}); sounds are silent", Mix_GetError());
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
