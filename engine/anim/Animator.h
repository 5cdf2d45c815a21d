#pragma once
// Plays animation clips on its object by named states. A state is a clip
// with a loop flag, a speed and, for a state that does not loop, the state
// to go to when it ends. Time runs on the frame's scaled time (or unscaled,
// by updateMode) from the frame after Play; Play poses the clip's start at
// once. A state that does not loop holds its last pose at its end, tells
// onStateEnd, then plays its next state if it names one and the listener
// started no other.
//
// Prefab form:
//   { "type": "Animator", "defaultState": "idle", "updateMode": 0,
//     "states": [ { "name": "open", "clip": "animations/trashBoxOpen",
//                   "loop": false, "speed": 1, "next": "idle" } ] }

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool loop = false;
    float speed = 1.0f;  // zero or more
    std::string next;    // played when a state that does not loop ends; empty: none
    // Told of this state's enter, update and exit (set in code; clones share them).
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    // Played when the animator starts, if nothing plays by then; empty: none.
    std::string defaultState;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // A state that does not loop reached its end (its name).
    std::function<void(const std::string& state)> onStateEnd;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnCloned(const Component& source) override;

    // Adds a state, or replaces the one of the same name. A state without a
    // name or with a negative speed is refused with an error line.
    void AddState(AnimatorState state);
    // Null when there is none; valid until the states change.
    const AnimatorState* FindState(const std::string& name) const;
    const std::vector<AnimatorState>& states() const { return states_; }

    // Starts a state from its beginning; false (an error line, the current
    // state kept) when there is no such state or it has no clip.
    bool Play(const std::string& stateName);
    // Back to idle; the pose stays.
    void Stop();
    // The state playing or held at its end; empty when idle.
    const std::string& GetCurrentState() const;
    // Time in the state over the clip's length: rises past 1 as a looping
    // state repeats; stays at 1 once a state that does not loop has ended.
    float normalizedTime() const;

private:
    void Advance(float dt);
    using BehaviourCall = void (StateMachineBehaviour::*)(Animator&, const std::string&);
    // Tells the current state's behaviours (none when idle).
    void TellBehaviours(BehaviourCall call);
    nlohmann::json StatesJson() const;
    void ReadStates(const nlohmann::json& j);

    std::vector<AnimatorState> states_;
    int current_ = -1;    // index in states_, -1: idle
    double time_ = 0;     // seconds into the current state
    bool ended_ = false;  // a state that does not loop reached its end
    long long startFrame_ = -1;
    long long playCount_ = 0;     // tells whether a listener started another state
    nlohmann::json statesField_;  // clones read fields by address after Fields returns
};

}  // namespace engine
