#pragma once
// A sound loaded from a WAV or OGG file, decoded for the mixer.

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
    bool loadedInMixer() const { return chunk_ != nullptr; }

    // Engine internals: the mixer's chunk.
    void* chunk() const { return chunk_; }

private:
    void* chunk_ = nullptr;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace engine
