/*
 * Plays clips by name on the object's Animation component and reports when playback ends or a set
 * time has passed. InitAnimation finds the component, the play methods look their state up through
 * NamedState, and SetEventAnimationKey starts the WatchEnd coroutine that calls the callbacks.
 * PlayAnimation records its state in _animState, whose name the callbacks receive.
 */
#include "framework/core/anim/AnimationProperties.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/anim/AnimationContainer.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(AnimationProperties);

void AnimationProperties::Fields(engine::FieldVisitor& v) {
    v.Field("_entitySpeed", _entitySpeed);
    v.Field("_curName", _curName);
    v.Field("_curLoop", _curLoop);
    v.Field("timeCount", timeCount);
}

void AnimationProperties::Start() {
    InitAnimation();
}

void AnimationProperties::InitAnimation() {
    _animator = GetComponent<engine::Animator>();
    // With an Animator present, _animComponent is not set here. While it is null, the methods that
    // go through NamedState log an error and return null.
    if (_animator) return;
    auto* anim = GetComponent<engine::Animation>();
    if (!anim) anim = GetComponentInChildren<engine::Animation>();
    _animComponent = anim;
    if (!anim) {
        QvDebug::LogError("[Error] Cant find animation component");
        return;
    }
    if (anim->GetClipCount() == 0) QvDebug::LogWarning("[Warning] Cant fine animationClip");
    anim->cullingType = engine::AnimationCullingType::BasedOnRenderers;
    anim->Play();
}

namespace {
constexpr const char* kNotFound = "[Error] can't find the animation by name: ";
}  // namespace

// Returns null both when there is no Animation component and when it has no state of that name,
// logging a different message for each. Callers must test the result before using it.
std::shared_ptr<engine::AnimationState> AnimationProperties::NamedState(const std::string& animName,
                                                                        const char* nullError,
                                                                        const char* missingError) {
    if (!_animComponent) {
        QvDebug::LogError(nullError);
        return nullptr;
    }
    auto state = _animComponent->GetState(animName);
    if (!state) QvDebug::LogError(missingError + animName);
    return state;
}

std::shared_ptr<engine::AnimationState> AnimationProperties::PlayAnimation(const std::string& animName,
                                                                           engine::WrapMode wrapMode,
                                                                           float speed) {
    auto state = NamedState(animName, "[Error] PlayAnimation: animComponent is null", kNotFound);
    if (!state) return nullptr;
    state->wrapMode = wrapMode;
    state->speed = speed;
    // The wrap mode and speed are set on the state before the fade starts.
    _animComponent->CrossFade(animName);
    _animState = state;
    return state;
}

std::shared_ptr<engine::AnimationState> AnimationProperties::PlayQueuedAnimation(const std::string& animName,
                                                                                 engine::WrapMode wrapMode,
                                                                                 float speed) {
    auto state = NamedState(animName, "[Error] PlayQueuedAnimation: animComponent is null", kNotFound);
    if (!state) return nullptr;
    state->wrapMode = wrapMode;
    state->speed = speed;
    // Returns the state PlayQueued gives, not the one set up above. _animState is untouched, so
    // StateName still names the clip last started by PlayAnimation.
    return _animComponent->PlayQueued(animName);
}

std::shared_ptr<engine::AnimationState> AnimationProperties::GetAnimState(EAnimEnum animEnum) {
    // Copied, because GetAnimName returns a reference to a string that the next lookup overwrites.
    const std::string name = AnimationContainer::GetAnimName(animEnum);
    if (name.empty()) {
        QvDebug::LogError("[Error]: Can NOT Find Animation [" + EAnimEnumName(animEnum) + "]");
        return nullptr;
    }
    return NamedState(name, "[Error]: animComponent is null ", "[Error]: invalid animation name ");
}

void AnimationProperties::SetEventAnimationKey(const std::shared_ptr<engine::AnimationState>& /*state*/,
                                               float time) {
    // Leaves one watcher at most. Two would both add to timeCount in the same frame, and the
    // one-shot callback would come early.
    StopAllCoroutines();
    StartCoroutine(WatchEnd(time));
}

std::string AnimationProperties::StateName() const {
    return _animState ? _animState->name() : std::string();
}

// Checks once per frame. The end of playback is tested before the timer, so a clip that stops
// first calls _callback and leaves _callbackOnce uncalled. The timer needs more than `time`: with
// 0.5 and frames of 0.2 seconds, it fires on the third step, at 0.6.
engine::Routine AnimationProperties::WatchEnd(float time) {
    while (true) {
        const engine::Animation* anim = _animComponent.get();
        if (!anim) {
            QvDebug::LogError("[Error]: animComponent is null ");
            co_return;
        }
        if (!anim->isPlaying()) {
            // Copies: a listener may replace the callbacks.
            if (auto callback = _callback) callback(StateName());
            co_return;
        }
        if (_callbackOnce) {
            timeCount += engine::Time::deltaTime();
            if (timeCount > time) {
                timeCount = 0;
                // The callback is taken out and cleared, and timeCount reset, before the call. The
                // listener can then set a new one-shot callback that is not wiped afterwards and
                // is timed from zero.
                auto once = std::move(_callbackOnce);
                _callbackOnce = nullptr;
                once(StateName());
            }
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace Corvane
