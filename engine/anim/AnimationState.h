#pragma once
// One clip as the Animation component plays it: its name, time, speed,
// wrap mode and blend weight.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// How a state's time maps onto its clip past the clip's end.
enum class WrapMode {
    Default = 0,      // the component's wrap mode (Once when that is Default too)
    Once = 1,         // stops at the end
    Loop = 2,         // starts again
    PingPong = 4,     // runs back and forth
    ClampForever = 8  // holds the last pose and keeps playing
};

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0.0f; }

    bool enabled = false;  // playing
    float weight = 0.0f;   // share in the blended pose
    float time = 0.0f;     // seconds since the state started, speed applied
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;

    // Time over length (1 at the end of a first pass).
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float fadeTarget_ = 0.0f;  // weight a fade moves toward
    float fadeSpeed_ = 0.0f;   // weight per second; 0: no fade
    std::string source_;       // for a copy made by PlayQueued: the state copied
    bool waiting_ = false;     // a queued copy that has not started
};

}  // namespace engine
