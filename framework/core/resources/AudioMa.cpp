/*
 * Turns a sound request into a running audio source. PlayAudio and Play find a clip and an idle
 * pooled source, and PlayOn sets the sound's type, applies its configuration and starts it at once
 * or after a delay. Clips, configurations and repeat times are looked up by the same file name,
 * while the pool is a flat list searched from the front. Init builds the pool up front, but
 * sources are also made on demand, so playing before Init works.
 */
#include "framework/core/resources/AudioMa.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Routine.h"
#include "engine/core/TextTools.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {
namespace {

// An empty prefix matches nothing, so blanking mSFX, mBGM or mTK switches that type off instead of
// claiming every sound.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

// The clip names of a ':' list; a missing or empty field lists nothing.
std::vector<std::string> Names(const std::string& list) {
    return engine::Split(list, ':', engine::SplitEmpty::Skip);
}

// Judges by the clip a source holds, whether or not it is playing.
bool Listed(const std::vector<std::string>& names, const engine::AudioSource& source) {
    const auto& clip = source.clip();
    return clip && std::find(names.begin(), names.end(), clip->name()) != names.end();
}

engine::GameObject* MakeParent() {
    auto* parent = engine::GameObject::Create("AudioParent");
    engine::GameObject::DontDestroyOnLoad(parent);
    AudioMa::mAudioParent = engine::Handle<engine::GameObject>(parent);
    return parent;
}

// The source may be destroyed during the wait, so the routine keeps a handle and looks the source
// up again before playing.
engine::Routine DelayedStart(engine::Handle<engine::AudioSource> source, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::AudioSource* s = source.get()) s->Play();
}

}  // namespace

void AudioMa::ResetStatics() {
    mClipDic.clear();
    mAudioDataList.clear();
    mAudioParent.reset();
    audioConfigDic.clear();
    mCacheCount = 15;
    ignoreTime.clear();
    mSFX = "SFX";
    mBGM = "BGM";
    mTK = "TK";
    mTheme = "Theme";
}

// A switch that was never stored reads as 1, so sound is on by default.
bool AudioMa::IsAudio() {
    return engine::PlayerPrefs::GetInt("CorvaneAudio", 1) > 0;
}
void AudioMa::IsAudio(bool on) {
    engine::PlayerPrefs::SetInt("CorvaneAudio", on ? 1 : 0);
}
bool AudioMa::IsMusic() {
    return engine::PlayerPrefs::GetInt("CorvaneMusic", 1) > 0;
}
void AudioMa::IsMusic(bool on) {
    engine::PlayerPrefs::SetInt("CorvaneMusic", on ? 1 : 0);
}

// "sounds/SFX_hit.wav" gives "SFX_hit" and "a.b.wav" gives "a.b". A name whose only dot comes
// first, such as ".wav", is kept whole.
std::string AudioMa::FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// The old parent is destroyed at once, not at the end of the frame, so old and new sources never
// stand side by side. Two paths with the same file name throw from AddAudio before the new pool is
// made.
void AudioMa::Init(const std::vector<std::string>& pathList) {
    mClipDic.clear();
    mAudioDataList.clear();
    if (engine::GameObject* old = mAudioParent.get()) engine::GameObject::DestroyImmediate(old);
    mAudioParent.reset();
    for (const std::string& path : pathList) AddAudio(path);
    MakeParent();
    for (std::int32_t i = 0; i < mCacheCount; ++i) CreateAudioSource();
}

void AudioMa::AddAudio(const std::string& path) {
    const std::string name = FileName(path);
    if (mClipDic.contains(name)) throw DuplicateKeyError("the clip \"" + name + "\" is already cached");
    // A clip that does not load is left out of the cache, and PlayAudio then tries its path again.
    if (auto clip = ResourcesMa::Load<engine::AudioClip>(path)) mClipDic.emplace(name, std::move(clip));
}

// The returned reference holds only until the next source is added, because growing the vector can
// move its records.
AudioData& AudioMa::CreateAudioSource() {
    // Sources are made under the parent that Init makes; one is made here if Init has not run.
    engine::GameObject* parent = mAudioParent.get();
    if (!parent || parent->IsDestroying()) parent = MakeParent();
    auto* go = engine::GameObject::Create("audio" + std::to_string(mAudioDataList.size()));
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    go->transform()->SetParent(parent->transform());
    mAudioDataList.push_back(AudioData{EAudioType::Common, engine::Handle<engine::AudioSource>(source)});
    return mAudioDataList.back();
}

void AudioMa::AddAudioConfig(const AudioConfig& config) {
    // A second configuration for the same file name replaces the first.
    audioConfigDic[config.fileName] = config;
}

AudioConfig* AudioMa::GetAudioConfig(const std::string& fileName) {
    auto it = audioConfigDic.find(fileName);
    return it == audioConfigDic.end() ? nullptr : &it->second;
}

// Returns the first idle source and grows the pool when there is none: with 15 sources all
// playing, a sixteenth named "audio15" is made and stays in the pool.
AudioData& AudioMa::TakeSource() {
    for (AudioData& data : mAudioDataList)
        if (data.AS && !data.AS->IsDestroying() && !data.AS->isPlaying()) return data;
    return CreateAudioSource();
}

void AudioMa::PlayAudio(const std::string& path, bool isLoop, float delay) {
    if (!IsAudio()) return;
    AudioData& data = TakeSource();
    const std::string fileName = FileName(path);
    std::shared_ptr<engine::AudioClip> clip;
    if (auto it = mClipDic.find(fileName); it != mClipDic.end()) clip = it->second;
    // A clip loaded here is not added to mClipDic, so only AddAudio fills the cache.
    if (!clip) clip = ResourcesMa::Load<engine::AudioClip>(path);
    if (!clip) {
        QvDebug::LogError("没找到该音效: " + path);
        return;
    }
    PlayOn(fileName, data, clip, isLoop, delay);
}

void AudioMa::Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float delay) {
    if (!clip) return;
    PlayOn(clip->name(), TakeSource(), clip, isLoop, delay);
}

bool AudioMa::RepeatGuard(const AudioConfig& config, const std::string& fileName) {
    if (config.ignoreTime <= 0.0f) return true;
    const float now = engine::Time::time();
    auto it = ignoreTime.find(fileName);
    if (it != ignoreTime.end() && now - it->second <= config.ignoreTime) return false;
    ignoreTime[fileName] = now;
    return true;
}

void AudioMa::PlayOn(const std::string& fileName, AudioData& data,
                     const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float delay) {
    engine::AudioSource* source = data.AS.get();
    if (!source) return;
    if (StartsWith(fileName, mSFX))
        data.audioType = EAudioType::SFX;
    else if (StartsWith(fileName, mBGM))
        data.audioType = EAudioType::BGM;
    else if (StartsWith(fileName, mTK))
        data.audioType = EAudioType::TK;
    else
        data.audioType = EAudioType::Common;

    // A configuration overrides the caller's loop flag and delay altogether, even where its own
    // values are the defaults.
    if (const AudioConfig* config = GetAudioConfig(fileName)) {
        delay = config->delay;
        source->SetLoop(config->isLoop);
        source->SetVolume(config->volume);
        // The guard comes before the two name lists, so a refused repeat does not stop other
        // sounds.
        if (!RepeatGuard(*config, fileName)) return;
        const auto stopNames = Names(config->mutexAudioPlay);
        for (AudioData& other : mAudioDataList)
            if (other.AS && Listed(stopNames, *other.AS)) other.AS->Stop();
        const auto blockNames = Names(config->mutexAudioNoPlay);
        for (AudioData& other : mAudioDataList)
            if (other.AS && Listed(blockNames, *other.AS)) return;
    } else {
        source->SetLoop(isLoop);
    }
    source->SetClip(clip);
    if (delay <= 0.0f)
        source->Play();
    else
        CoroutineTool::I()->StartCoroutine(DelayedStart(engine::Handle<engine::AudioSource>(source), delay));
}

void AudioMa::StopAudio(EAudioType type) {
    for (AudioData& data : mAudioDataList) {
        engine::AudioSource* source = data.AS.get();
        if (!source) continue;
        // PlayOn gives no source the type All, so it is handled apart from the comparison of types
        // below.
        if (type == EAudioType::All) {
            source->Stop();
        } else if (source->isPlaying() && data.audioType == type) {
            source->Stop();
            return;
        }
    }
}

void AudioMa::StopAudio(const std::string& clipName) {
    for (AudioData& data : mAudioDataList) {
        engine::AudioSource* source = data.AS.get();
        // A source keeps its clip after the sound ends, so the playing test is needed to pass over
        // idle sources that last held this clip.
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == clipName) {
            source->Stop();
            return;
        }
    }
}

}  // namespace Corvane
