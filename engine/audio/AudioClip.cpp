/*
 * Loads sound files into clips and shares the decoded samples between clips of the same file. Load
 * finds the file under the assets folder and passes it to LoadFromFile, which takes the samples
 * from the cache or decodes and stores them. Without an audio device it works out the length alone
 * and leaves the cache untouched. Clips and cache hold the samples by shared_ptr, so dropping a
 * cache entry does not take the sound from a clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

// A file as the cache knows it: path, size and time of change.
struct FileKey {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    bool operator==(const FileKey&) const = default;
};

struct Decoded {
    FileKey key;
    std::shared_ptr<void> chunk;
    std::size_t bytes = 0;
};

// Most recently loaded last.
struct DecodedCache {
    std::mutex mutex;
    std::list<Decoded> entries;
    // The sum of the entries' bytes; each change to the list must adjust it under the mutex, as
    // eviction relies on it.
    std::size_t bytes = 0;
};

DecodedCache& Cache() {
    static DecodedCache* cache =
        new DecodedCache;  // kept to the process's end: chunks outlive static teardown
    return *cache;
}

// The path is made absolute and normal, so "a/./hit.wav" and "a/hit.wav" share an entry. On any
// file error there is no key, and the caller decodes without caching.
std::optional<FileKey> KeyOf(const std::filesystem::path& file) {
    std::error_code ec;
    FileKey key;
    key.path = std::filesystem::absolute(file, ec).lexically_normal().string();
    if (ec) return std::nullopt;
    key.size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    key.changed = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return key;
}

std::shared_ptr<void> Cached(const FileKey& key) {
    DecodedCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it) {
        if (!(it->key == key)) continue;
        // Moves the hit to the back, away from eviction at the front; splice relinks the node
        // without copying it.
        cache.entries.splice(cache.entries.end(), cache.entries, it);
        return cache.entries.back().chunk;
    }
    return nullptr;
}

void Keep(const FileKey& key, const std::shared_ptr<void>& chunk, std::size_t bytes) {
    DecodedCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    std::erase_if(cache.entries, [&](const Decoded& d) {
        if (d.key.path != key.path) return false;
        cache.bytes -= d.bytes;  // an older version of the file
        return true;
    });
    // Tested after the older version is dropped, so a file that grew past the limit leaves no
    // stale entry. The clip still gets its sound.
    if (bytes > AudioClip::kDecodedCacheBytes) return;
    cache.entries.push_back({key, chunk, bytes});
    cache.bytes += bytes;
    // With 30 MiB held, adding 5 makes 35, over the limit of 32; dropping a 4 MiB front entry
    // leaves 31 and the loop ends. The new entry fits by itself, so it stays.
    while (cache.entries.size() > AudioClip::kDecodedCacheEntries ||
           cache.bytes > AudioClip::kDecodedCacheBytes) {
        cache.bytes -= cache.entries.front().bytes;
        cache.entries.pop_front();
    }
}

}  // namespace

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::size_t AudioClip::decodedCacheEntries() {
    const std::lock_guard lock(Cache().mutex);
    return Cache().entries.size();
}

std::size_t AudioClip::decodedCacheBytes() {
    const std::lock_guard lock(Cache().mutex);
    return Cache().bytes;
}

void AudioClip::ClearDecodedCache() {
    const std::lock_guard lock(Cache().mutex);
    Cache().entries.clear();
    Cache().bytes = 0;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path base = Paths::AssetsRoot() / path;
    fs::path file;
    // The empty extension comes first, so a path that already names its file is found as it is.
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
        // Taken before decoding: if the file changes meanwhile, the entry carries the old stamp
        // and a later load decodes again.
        const std::optional<FileKey> key = KeyOf(file);
        std::shared_ptr<void> decoded = key ? Cached(*key) : nullptr;
        if (!decoded) {
            // The file is closed here: the mixer leaks it on some decode errors.
            SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
            Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!chunk) {
                Log::Errorf("AudioClip: cannot decode \"{}\" ({})", file.string(), Mix_GetError());
                return nullptr;
            }
            // The chunk is freed when its last holder, clip or cache, lets go.
            decoded =
                std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
            if (key) Keep(*key, decoded, chunk->alen);
        }
        const auto* chunk = static_cast<const Mix_Chunk*>(decoded.get());
        clip->decoded_ = decoded;
        clip->frequency_ = AudioDevice::frequency();
        clip->channels_ = AudioDevice::channels();
        // The mixer has converted the samples to the device's format, so the length follows from
        // that and not from the file's. At 44100 Hz, two channels and 2 bytes a sample, 176400
        // bytes / 4 / 44100 = 1 second.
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
        // Here the samples keep the file's own format, so its rate and channels are used; a zero
        // frame size or rate gives length 0 instead of a division by zero.
        const int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
        clip->frequency_ = wavFormat.freq;
        clip->channels_ = wavFormat.channels;
        clip->length_ = frameBytes > 0 && wavFormat.freq > 0
                            ? static_cast<float>(static_cast<double>(bytes) / frameBytes / wavFormat.freq)
                            : 0.0f;
        SDL_FreeWAV(buffer);
        return clip;
    }
    // Reached when the file does not read as WAV. An unknown duration comes back negative and
    // becomes 0; frequency and channels stay 0.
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
