#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

AudioClip::AudioClip() = default;

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path base = Paths::AssetsRoot() / path;
    fs::path file;
    for (const char* ext : {"", ".wav", ".ogg"}) {
        fs::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        Log::Errorf("AudioClip: no sound file at \"{}\"", path);
        return nullptr;
    }
    auto clip = LoadFromFile(file.string(), fs::path(path).stem().string());
    if (clip) clip->SetPath(path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& fileName, const std::string& name) {
    const std::filesystem::path file = fileName;
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);

    if (AudioDevice::Open()) {
        // The file is closed here: the mixer leaks it on some decode errors.
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!chunk) {
            Log::Errorf("AudioClip: cannot decode \"{}\" ({})", file.string(), Mix_GetError());
            return nullptr;
        }
        clip->chunk_ = chunk;
        clip->frequency_ = AudioDevice::frequency();
        clip->channels_ = AudioDevice::channels();
        const double frameBytes =
            static_cast<double>(AudioDevice::channels()) * AudioDevice::bytesPerSample();
        clip->length_ = static_cast<float>(chunk->alen / frameBytes / AudioDevice::frequency());
        return clip;
    }

    // No device: read the length alone, so that playback is still timed.
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &bytes)) {
        const int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
        clip->frequency_ = wavFormat.freq;
        clip->channels_ = wavFormat.channels;
        clip->length_ = frameBytes > 0 && wavFormat.freq > 0
                            ? static_cast<float>(static_cast<double>(bytes) / frameBytes / wavFormat.freq)
                            : 0.0f;
        SDL_FreeWAV(buffer);
        return clip;
    }
    if (Mix_Music* music = Mix_LoadMUS(file.string().c_str())) {
        const double d = Mix_MusicDuration(music);
        clip->length_ = d > 0.0 ? static_cast<float>(d) : 0.0f;
        Mix_FreeMusic(music);
        return clip;
    }
    Log::Errorf("AudioClip: cannot read \"{}\"", file.string());
    return nullptr;
}

}  // namespace engine
