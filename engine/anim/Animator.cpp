/*
 * Plays one named state at a time, each with a clip, and moves on to its next state when it ends.
 * Play enters a state and poses its first moment; Update then drives Advance once a frame, which
 * poses the clip and, at the end of a state that does not loop, calls the listener and starts the
 * next state. current_ is an index into states_, with -1 for idle, so changes to the list must
 * keep it fitting. Behaviours and the listener are called in the middle of this and may call back
 * into the animator, which is why copies are taken first.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Ends a state that does not loop a little early rather than a frame late.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Animator::Fields(FieldVisitor& v) {
    v.Field("defaultState", defaultState);
    v.Field("updateMode", updateMode);
    // The states travel through the visitor as JSON. The copy made next shows whether the visitor
    // changed them, so a plain save does not reset playback.
    statesField_ = StatesJson();
    const nlohmann::json written = statesField_;
    v.Field("states", statesField_);
    // Only a visitor that brings other states (a load, a clone) changes them.
    if (statesField_ != written) ReadStates(statesField_);
}

// Clips are written by path, and a state's behaviours are not written at all.
nlohmann::json Animator::StatesJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const AnimatorState& s : states_) {
        // A clip made at run time has no path: clones copy it in OnCloned.
        list.push_back(
            {{"name", s.name},
             {"clip", s.clip && !s.clip->path().empty() ? nlohmann::json(s.clip->path()) : nlohmann::json()},
             {"loop", s.loop},
             {"speed", s.speed},
             {"next", s.next}});
    }
    return list;
}

void Animator::ReadStates(const nlohmann::json& j) {
    if (!j.is_array()) {
        Log::Errorf("Animator on \"{}\": \"states\" must be a list; kept the old states", name());
        return;
    }
    states_.clear();
    // The old index would point into a list that is gone. Playback drops to idle here without an
    // OnStateExit call.
    current_ = -1;
    for (const nlohmann::json& entry : j) {
        AnimatorState state;
        const nlohmann::json none;
        // Absent and null entries both come back as null, so a field may be left out or written as
        // null with the same meaning. It returns a reference, so none has to outlive each use.
        const auto at = [&](const char* key) -> const nlohmann::json& {
            return entry.is_object() && entry.contains(key) && !entry[key].is_null() ? entry[key] : none;
        };
        const bool ok = entry.is_object() && json_values::Read(at("name"), state.name) &&
                        (at("loop").is_null() || json_values::Read(at("loop"), state.loop)) &&
                        (at("speed").is_null() || json_values::Read(at("speed"), state.speed)) &&
                        (at("next").is_null() || json_values::Read(at("next"), state.next)) &&
                        (at("clip").is_null() || at("clip").is_string());
        if (!ok) {
            Log::Errorf(
                "Animator on \"{}\": a state needs a \"name\" text and may have a \"clip\" path, \"loop\" "
                "flag, \"speed\" number and \"next\" state; skipped {}",
                name(), entry.dump());
            continue;
        }
        // A state without a clip is still added; Play refuses it later with an error line.
        if (at("clip").is_string())
            state.clip = Resources::Load<AnimationClip>(at("clip").get<std::string>());
        AddState(std::move(state));
    }
}

void Animator::OnCloned(const Component& source) {
    // Taking the states directly also brings what the JSON form leaves out, such as behaviours and
    // clips without a path.
    states_ = static_cast<const Animator&>(source).states_;
}

void Animator::AddState(AnimatorState state) {
    // The negated comparison also refuses a NaN speed.
    if (state.name.empty() || !(state.speed >= 0.0f)) {
        Log::Errorf("Animator on \"{}\": a state needs a name and a speed of zero or more (\"{}\", {})",
                    name(), state.name, state.speed);
        return;
    }
    for (AnimatorState& s : states_)
        if (s.name == state.name) {
            // Replacing in place keeps every position, so current_ still points at the state of
            // the same name.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

const AnimatorState* Animator::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states_)
        if (s.name == stateName) return &s;
    return nullptr;
}

void Animator::Start() {
    // A state played before Start ran is not overridden by the default one.
    if (current_ < 0 && !defaultState.empty()) Play(defaultState);
}

bool Animator::Play(const std::string& stateName) {
    const AnimatorState* state = FindState(stateName);
    if (!state || !state->clip) {
        Log::Errorf("Animator on \"{}\": {} \"{}\"", name(), state ? "no clip for state" : "no state",
                    stateName);
        return false;
    }
    // The states lie in one block, so the pointer difference is the index: the third state gives
    // 2.
    const int next = static_cast<int>(state - states_.data());
    // The old state must hear its exit before current_ changes, since TellBehaviours looks up whom
    // to tell through current_.
    TellBehaviours(&StateMachineBehaviour::OnStateExit);
    current_ = next;
    time_ = 0;
    ended_ = false;
    // Update skips the frame a state starts in, so the pose at time 0 set below is shown before
    // any time is added.
    startFrame_ = Time::frameCount();
    // Advance compares this count to learn whether a listener started something itself; a replay
    // of the same state counts too.
    ++playCount_;
    // Holding the clip here keeps it alive through posing, even if the states change meanwhile.
    const std::shared_ptr<AnimationClip> clip = state->clip;
    for (const std::string& missing : clip->MissingTargets(*gameObject()))
        Log::Errorf("Animator on \"{}\", state \"{}\": {}", name(), stateName, missing);
    clip->SampleAnimation(*gameObject(), 0.0f);
    TellBehaviours(&StateMachineBehaviour::OnStateEnter);
    return true;
}

// The object keeps its last pose, and onStateEnd is not called.
void Animator::Stop() {
    TellBehaviours(&StateMachineBehaviour::OnStateExit);
    current_ = -1;
    ended_ = false;
}

const std::string& Animator::GetCurrentState() const {
    // The result is a reference, so the idle case needs a string that outlives the call.
    static const std::string idle;
    return current_ < 0 ? idle : states_[static_cast<std::size_t>(current_)].name;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0.0f;
    const float length = states_[static_cast<std::size_t>(current_)].clip->length;
    // A clip without length has no fraction to give, so it counts as 0 until it has ended and as 1
    // after.
    if (length <= 0.0f) return ended_ ? 1.0f : 0.0f;
    // For a looping state this grows past 1: time 0.75 on a clip of 0.5 gives 1.5.
    return static_cast<float>(time_ / length);
}

void Animator::Update() {
    if (current_ < 0 || Time::frameCount() == startFrame_) return;
    if (!ended_)
        Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                               : Time::deltaTime());
    // Behaviours are still told each frame after the state has ended, for as long as it stays
    // current.
    TellBehaviours(&StateMachineBehaviour::OnStateUpdate);
}

void Animator::TellBehaviours(BehaviourCall call) {
    if (current_ < 0) return;
    // Copies: a behaviour may change the states or play another one.
    const std::string state = states_[static_cast<std::size_t>(current_)].name;
    const auto behaviours = states_[static_cast<std::size_t>(current_)].behaviours;
    for (const std::shared_ptr<StateMachineBehaviour>& b : behaviours)
        if (b) (b.get()->*call)(*this, state);
}

void Animator::Advance(float dt) {
    // A copy: posing or the listener may change the states.
    const AnimatorState state = states_[static_cast<std::size_t>(current_)];
    const float length = state.clip->length;
    time_ += static_cast<double>(dt) * state.speed;
    if (state.loop) {
        // The running time is not wrapped itself, only the time on the clip: at length 0.5, time
        // 1.3 poses 0.3.
        const double at = length > 0.0f ? std::fmod(time_, static_cast<double>(length)) : 0.0;
        state.clip->SampleAnimation(*gameObject(), static_cast<float>(at));
        return;
    }
    // Frame times add up with small errors. On a clip of 0.3, a sum of 0.2999999 already counts as
    // the end.
    if (time_ + kTimeEpsilon < length) {
        state.clip->SampleAnimation(*gameObject(), static_cast<float>(time_));
        return;
    }
    // Time and flag are settled before the listener runs, so it sees a finished state. Any
    // overshoot is dropped, and the next state starts at 0.
    time_ = length;
    ended_ = true;
    state.clip->SampleAnimation(*gameObject(), length);
    const long long play = playCount_;
    if (auto listener = onStateEnd) listener(state.name);  // a copy: it may replace itself
    // When the listener has played a state of its own, the count differs and that choice stands
    // over next.
    if (playCount_ == play && !state.next.empty()) Play(state.next);
}

}  // namespace engine
