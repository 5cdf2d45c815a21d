#pragma once
// Plays every sound through one pool of audio sources under the persistent
// object "AudioParent". A sound is named by a resource path; its file name
// (no folder, no extension) keys its cached clip, its configuration and
// its repeat guard, and its prefix gives its type. The sound switch
// ("CorvaneAudio" in the stored preferences) gates PlayAudio; the music
// switch ("CorvaneMusic") is kept but not consulted.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/resources/AudioConfig.h"
#include "framework/core/resources/AudioData.h"
#include "framework/core/resources/EAudioType.h"

namespace Corvane {

class AudioMa {
public:
    static bool IsAudio();
    static void IsAudio(bool on);
    static bool IsMusic();
    static void IsMusic(bool on);

    // Rebuilds the clip cache and the pool of mCacheCount sources; keeps
    // the configurations and repeat-guard times.
    static void Init(const std::vector<std::string>& pathList = {});
    // Caches a clip under its file name; a name already cached throws DuplicateKeyError.
    static void AddAudio(const std::string& path);
    static AudioData& CreateAudioSource();
    static void AddAudioConfig(const AudioConfig& config);
    static AudioConfig* GetAudioConfig(const std::string& fileName);

    // Plays by resource path while the sound switch is on.
    static void PlayAudio(const std::string& path, bool isLoop = false, float delay = 0.0f);
    // Plays a clip (its name stands for the file name), whatever the switch.
    static void Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop = false, float delay = 0.0f);
    // All stops every source; another type stops the first playing source of it.
    static void StopAudio(EAudioType type);
    // Stops the first source playing that clip.
    static void StopAudio(const std::string& clipName);

    // The path's file name without folder and extension.
    static std::string FileName(const std::string& path);

    static inline std::map<std::string, std::shared_ptr<engine::AudioClip>> mClipDic;
    static inline std::vector<AudioData> mAudioDataList;
    static inline engine::Handle<engine::GameObject> mAudioParent;
    static inline std::map<std::string, AudioConfig> audioConfigDic;
    static inline std::int32_t mCacheCount = 15;
    static inline std::map<std::string, float> ignoreTime;
    static inline std::string mSFX = "SFX";
    static inline std::string mBGM = "BGM";
    static inline std::string mTK = "TK";
    static inline std::string mTheme = "Theme";

    static void ResetStatics();

private:
    static AudioData& TakeSource();
    static void PlayOn(const std::string& fileName, AudioData& data,
                       const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float delay);
    static bool RepeatGuard(const AudioConfig& config, const std::string& fileName);
};

}  // namespace Corvane
