#pragma once
// Plays, queues and looks up the clips of its object's animation component
// by name, with logged errors. An object driven by an animator is left
// alone: its plays and lookups log that there is no animation component.
//
// The end watcher (SetEventAnimationKey) checks once at once and then once
// a frame: when nothing plays any more it tells _callback the name of the
// state last started by PlayAnimation (empty when none was) and ends;
// until then, while _callbackOnce is set, it counts frame time in
// timeCount and, past `time`, tells _callbackOnce once and clears it.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/core/anim/EAnimEnum.h"

namespace Corvane {

class AnimationProperties : public engine::Component {
    ENGINE_COMPONENT(AnimationProperties)
public:
    float _entitySpeed = 1.0f;
    std::function<void(const std::string&)> _callback;      // nothing plays any more
    std::function<void(const std::string&)> _callbackOnce;  // once, after a delay
    engine::Handle<engine::Animation> _animComponent;
    std::string _curName;
    bool _curLoop = true;
    engine::Handle<engine::Animator> _animator;
    std::shared_ptr<engine::AnimationState> _animState;  // last started by PlayAnimation
    float timeCount = 0;                                 // seconds counted by the end watcher

    // Finds the animation player (also run when the component starts).
    void InitAnimation();
    // Cross-fades to the named state with the wrap mode and speed; null
    // (an error line) without a component or such a state.
    std::shared_ptr<engine::AnimationState> PlayAnimation(const std::string& animName,
                                                          engine::WrapMode wrapMode, float speed);
    // Queues the named clip after the ones playing; the queued copy, or
    // null (an error line).
    std::shared_ptr<engine::AnimationState> PlayQueuedAnimation(const std::string& animName,
                                                                engine::WrapMode wrapMode, float speed);
    std::shared_ptr<engine::AnimationState> GetAnimState(EAnimEnum animEnum);
    // Restarts the end watcher; `state` is not used.
    void SetEventAnimationKey(const std::shared_ptr<engine::AnimationState>& state, float time);
    // Receiver of animation events: does nothing.
    void OnEventAnimationKey(const std::string& /*event*/) {}

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    engine::Routine WatchEnd(float time);
    std::string StateName() const;
    std::shared_ptr<engine::AnimationState> NamedState(const std::string& animName, const char* nullError,
                                                       const char* missingError);
};

}  // namespace Corvane
