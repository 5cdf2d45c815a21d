#pragma once
// The reward SDK's sound player: its sounds (by SoundName text, clips from
// the view resources' audioConfig list) and its background music, apart
// from the game's own audio. Sound sources are pooled: a one-shot timer
// hands a source back to the pool when its clip has played. One player for
// the process, on an object of its own that survives scene loads.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "reward/core/services/SDKConfig.h"

namespace engine {
class AudioClip;
}

namespace Torvik::Bramble::RvSDK {

class AudioManager : public engine::Component {
    ENGINE_COMPONENT(AudioManager)
public:
    static constexpr std::int32_t MaxAudioCount = 10;
    // Object names of the background players.
    static constexpr const char* LoopAudioPlayerName = "RvSDK BGM Loop";
    static constexpr const char* OnceAudioPlayerName = "RvSDK BGM Once";
    // The object the SDK host makes for the player.
    static constexpr const char* kObjectName = "RvSDK AudioManager";

    // The live player, or null.
    static AudioManager* Instance();
    // SDKResConfig's audioConfig, read once with the views; empty (logged)
    // when the asset is missing or malformed.
    static std::vector<SDKAudioConfig> LoadAudioConfig();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Plays the clip of `name` once; nothing for an unknown name.
    void SoundPlay(const std::string& name, float volume);
    // Stops and destroys the first source under `name`, idle or playing;
    // an idle one leaves the pool with it.
    void SoundStop(const std::string& name);
    // Pauses the last source played; the name is not looked at.
    void SoundPause(const std::string& name);
    // Pauses every audio source of every loaded scene, the game's included.
    void SoundAllPause();
    // Destroys every source but the looping background player's, and
    // empties the clip cache and the pool.
    void SoundClear();

    // The music always loops; `isLoop` only picks the player's name.
    void BGMPlay(const std::string& name, float volume, bool isLoop);
    void BGMStop();
    void BGMPause();
    void BGMUnPause();
    void BGMSetVolume(float volume);

    void PlayBGMAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop,
                          const std::string& objectName);
    void PlayLoopBGMAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                              std::optional<std::string> name = std::nullopt);
    void PlayOnceBGMAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                              std::optional<std::string> name = std::nullopt);
    std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& name);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume, const std::string& name);

    engine::Handle<engine::AudioSource> BGMAudioSource;
    engine::Handle<engine::AudioSource> lastAudioSource;
    std::map<std::uint64_t, int> audioTimeDic;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> audioClipDic;
    std::vector<engine::Handle<engine::AudioSource>> audioSourceArr;

private:
    bool duplicate_ = false;
    // Deletes the end timer of `source` and its entry, when there is one.
    void ForgetTimer(const engine::AudioSource& source);
    engine::AudioSource* NewSource(const std::string& objectName);
};

}  // namespace Torvik::Bramble::RvSDK
