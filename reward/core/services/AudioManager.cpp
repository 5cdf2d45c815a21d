/*
 * Plays sound effects and background music through audio sources created as children of one
 * manager object. An effect looks up its clip by name, takes a source from the pool or makes one,
 * and starts a timer that returns the source to the pool when the clip is over. Background music
 * uses a source of its own that bypasses pool and timers. Stopping an effect therefore means
 * undoing three things together: the timer, the pool entry and the object.
 */
#include "reward/core/services/AudioManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "reward/core/services/SDKResConfig.h"
#include "reward/core/services/TimerManager.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(AudioManager);

namespace {

// Set by Awake and emptied by OnDestroy or an engine reset, so Instance gives null while no
// manager exists.
engine::Handle<AudioManager>& Live() {
    static engine::Handle<AudioManager> live;
    return live;
}

const bool registered = engine::Runtime::AddResetHook([] { Live().reset(); });

// These texts are the names by which GetAudioClip matches callers' requests, so a new sound needs
// a case here as well as a configuration entry.
std::string_view SoundNameText(SoundName name) {
    switch (name) {
        case SoundName::GameAward:
            return "GameAward";
        case SoundName::GameCancel:
            return "GameCancel";
        case SoundName::GameEnsure:
            return "GameEnsure";
        case SoundName::GameScratchComplete:
            return "GameScratchComplete";
        case SoundName::GameScratching:
            return "GameScratching";
        case SoundName::GameSettle:
            return "GameSettle";
        case SoundName::GameSlotStop:
            return "GameSlotStop";
        case SoundName::GameWheel:
            return "GameWheel";
    }
    return {};
}

// The audio sources under `root`, in hierarchy order.
std::vector<engine::AudioSource*> SourcesUnder(engine::GameObject& root) {
    return root.GetComponentsInChildren<engine::AudioSource>(true);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return Live().get();
}

// Missing view resources are logged and give an empty list, so lookups then find no clip and
// nothing plays.
std::vector<SDKAudioConfig> AudioManager::LoadAudioConfig() {
    const auto res = SDKResConfig::Instance();
    if (!res) {
        engine::Log::Errorf("AudioManager: no view resources at '{}'", SDKResConfig::kPath);
        return {};
    }
    return res->audioConfig;
}

// The first manager to wake claims the handle; a later one just marks itself and leaves the first
// in place.
void AudioManager::Awake() {
    if (Live() && Live().get() != this) {
        // Removed at its start: an object cannot go while it is being made.
        duplicate_ = true;
        return;
    }
    Live() = engine::Handle<AudioManager>(this);
    // Only a manager without a parent is made persistent here; one below another object shares
    // that object's lifetime.
    if (!transform()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() {
    if (duplicate_) engine::GameObject::Destroy(gameObject());
}

void AudioManager::OnDestroy() {
    // A duplicate being destroyed must not clear the handle of the manager that is in use.
    if (Live().get() == this) Live().reset();
    // Pending timers would otherwise still fire for a manager that is gone.
    for (const auto& [source, timer] : audioTimeDic) TimerManager::Instance().DeleteTimer(timer);
    audioTimeDic.clear();
}

// The first configuration entry with a matching name decides. Its clip is remembered only if it
// loaded, so a failed load is tried again at the next request.
std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(const std::string& name) {
    if (const auto it = audioClipDic.find(name); it != audioClipDic.end()) return it->second;
    for (const SDKAudioConfig& config : LoadAudioConfig()) {
        if (SoundNameText(config.name) != name) continue;
        auto clip = engine::AudioClip::Load(config.clip);
        if (clip) audioClipDic[name] = clip;
        return clip;
    }
    return nullptr;
}

void AudioManager::SoundPlay(const std::string& name, float volume) {
    if (auto clip = GetAudioClip(name)) PlayClip(clip, volume, name);
}

// Parenting to the manager is what lets SoundStop and SoundClear find the source later. Play on
// awake is off so that the clip and volume can be set before it sounds.
engine::AudioSource* AudioManager::NewSource(const std::string& objectName) {
    engine::GameObject* child = engine::GameObject::Create(objectName);
    child->transform()->SetParent(transform(), false);
    auto* source = child->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// The clip must not be null. With an empty pool a new source is made; once its timer has fired,
// the next effect reuses that source instead of creating another.
void AudioManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                            const std::string& name) {
    // Pooled sources are alive: the only ones destroyed leave the pool then.
    engine::AudioSource* source = nullptr;
    if (audioSourceArr.empty()) {
        source = NewSource(name);
    } else {
        source = audioSourceArr.back().get();
        audioSourceArr.pop_back();
    }
    // A clip that reports no length still gets a timer of 1, so its source finds its way back to
    // the pool.
    const float length = clip->length() > 0 ? clip->length() : 1.0f;
    const engine::Handle<engine::AudioSource> handle(source);
    const std::uint64_t id = source->GetInstanceID();
    // The entry is keyed by the source's instance id so that ForgetTimer can cancel it from the
    // source alone.
    audioTimeDic[id] = TimerManager::Instance().CallActionDelta(
        [this, self = engine::Handle<AudioManager>(this), handle, id] {
            // `self` is tested before any member is touched, because `this` may be dangling by
            // then. The source has its own handle, since it can be destroyed while the manager
            // lives on.
            if (!self) return;
            audioTimeDic.erase(id);
            if (handle) audioSourceArr.push_back(handle);
        },
        1, 1, length);
    // A reused source still carries the name of its previous sound, and SoundStop searches by this
    // name.
    source->gameObject()->SetName(name);
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
    lastAudioSource = handle;
}

// Must run before a source is destroyed. Does nothing for sources without a timer, such as
// background players or effects that have already finished.
void AudioManager::ForgetTimer(const engine::AudioSource& source) {
    const auto it = audioTimeDic.find(source.GetInstanceID());
    if (it == audioTimeDic.end()) return;
    TimerManager::Instance().DeleteTimer(it->second);
    audioTimeDic.erase(it);
}

// Removes the first source of that name in hierarchy order and leaves others of the same name
// playing.
void AudioManager::SoundStop(const std::string& name) {
    for (engine::AudioSource* source : SourcesUnder(*gameObject())) {
        if (source->gameObject()->name() != name) continue;
        ForgetTimer(*source);
        // A destroyed source must not come back out of the pool.
        std::erase_if(audioSourceArr, [source](const auto& pooled) { return pooled.get() == source; });
        source->Stop();
        engine::GameObject::Destroy(source->gameObject());
        return;
    }
}

// Acts on the source that PlayClip started last, provided it still exists; the name plays no part
// in the choice.
void AudioManager::SoundPause(const std::string&) {
    if (lastAudioSource) lastAudioSource->Pause();
}

// Reaches beyond this manager: sources in all loaded scenes are paused, background music included.
void AudioManager::SoundAllPause() {
    engine::SceneManager& scenes = engine::Runtime::Get().scenes();
    std::vector<engine::Scene*> all = scenes.loadedScenes();
    // The persistent scene is added only when the list lacks it, so its sources are not visited
    // twice.
    if (engine::Scene* persistent = scenes.persistentScene();
        std::find(all.begin(), all.end(), persistent) == all.end())
        all.push_back(persistent);
    for (engine::Scene* scene : all)
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (engine::AudioSource* source : SourcesUnder(*root)) source->Pause();
}

// Removes the effects and forgets the loaded clips, but spares a looping background player, which
// is recognised by its object name.
void AudioManager::SoundClear() {
    for (engine::AudioSource* source : SourcesUnder(*gameObject())) {
        ForgetTimer(*source);
        if (source->gameObject()->name() == LoopAudioPlayerName) continue;
        source->Stop();
        engine::GameObject::Destroy(source->gameObject());
    }
    audioClipDic.clear();
    // The pooled sources were children of the manager and have just been destroyed, so their
    // handles must go too.
    audioSourceArr.clear();
}

// The current music is stopped before the lookup, so an unknown name leaves silence and not the
// old track.
void AudioManager::BGMPlay(const std::string& name, float volume, bool isLoop) {
    BGMStop();
    auto clip = GetAudioClip(name);
    if (!clip) return;
    if (isLoop)
        PlayBGMAudioClip(clip, volume, true, LoopAudioPlayerName);
    else
        PlayOnceBGMAudioClip(clip, volume);
}

void AudioManager::PlayLoopBGMAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                        std::optional<std::string> name) {
    PlayBGMAudioClip(clip, volume, true, name.value_or(LoopAudioPlayerName));
}

void AudioManager::PlayOnceBGMAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                        std::optional<std::string> name) {
    PlayBGMAudioClip(clip, volume, false, name.value_or(OnceAudioPlayerName));
}

// Makes the new source the one that the other BGM methods act on. It does not stop an earlier one;
// BGMPlay does that before it calls this.
void AudioManager::PlayBGMAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool,
                                    const std::string& objectName) {
    if (!clip) return;
    engine::AudioSource* source = NewSource(objectName);
    source->SetClip(clip);
    source->SetVolume(volume);
    // Every background clip loops, whichever player it is on.
    source->SetLoop(true);
    source->Play();
    BGMAudioSource = engine::Handle<engine::AudioSource>(source);
}

void AudioManager::BGMStop() {
    if (BGMAudioSource) {
        BGMAudioSource->Stop();
        engine::GameObject::Destroy(BGMAudioSource->gameObject());
    }
    // Reset at once, so that later pause or volume calls do not reach the source that was just
    // given up.
    BGMAudioSource.reset();
}

void AudioManager::BGMPause() {
    if (BGMAudioSource) BGMAudioSource->Pause();
}

// Like the pause and volume calls, this does nothing when no background source is alive.
void AudioManager::BGMUnPause() {
    if (BGMAudioSource) BGMAudioSource->UnPause();
}

void AudioManager::BGMSetVolume(float volume) {
    if (BGMAudioSource) BGMAudioSource->SetVolume(volume);
}

}  // namespace Torvik::Bramble::RvSDK
