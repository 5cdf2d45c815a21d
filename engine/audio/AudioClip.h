#pragma once
// A sound loaded from a WAV or OGG file, decoded for the mixer. Decoded
// sounds are kept for the process (the mixer's format never changes once
// open), keyed by the file's path, size and time of change, so loading the
// same file again, in this engine or a later one, decodes nothing; each
// load still makes a clip of its own. The cache keeps at most
// kDecodedCacheEntries sounds and kDecodedCacheBytes bytes, the least
// recently loaded going first.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr const char* kAssetType = "AudioClip";

    AudioClip();
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads from a path under the assets folder; the extension may be left
    // out (.wav, then .ogg). Null and an error line on failure.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Loads a sound file at any path (the format is told by its contents).
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& file, const std::string& name);

    float length() const { return length_; }  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Whether the mixer holds the decoded sound (false when there is no
    // audio device: the clip still knows its length).
    bool loadedInMixer() const { return decoded_ != nullptr; }

    // Engine internals: the mixer's chunk.
    void* chunk() const { return decoded_.get(); }

    static constexpr std::size_t kDecodedCacheEntries = 64;
    static constexpr std::size_t kDecodedCacheBytes = 32u << 20;
    // Decoded sounds held by the cache, and their bytes.
    static std::size_t decodedCacheEntries();
    static std::size_t decodedCacheBytes();
    // Drops the cache (clips keep the sounds they hold).
    static void ClearDecodedCache();

private:
    std::shared_ptr<void> decoded_;  // the mixer's chunk, shared with the cache
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace engine
