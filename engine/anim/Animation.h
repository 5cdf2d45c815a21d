#pragma once
// Plays animation clips by name with blending (the clip-based animation
// component). Each clip added is a state; Play starts one alone, CrossFade
// fades one in and the others out over a time, PlayQueued appends a copy
// of a state that starts when the ones playing now have finished.
//
// Each frame, after the states' times and fades advance, the pose is the
// weighted blend of every playing state: positions, scales and z rotations
// are weighted means over the states that animate them; sprites and active
// flags come from the heaviest such state. A state that does not loop
// (Once) stops at its end and holds its last pose.
//
// Prefab form:
//   { "type": "Animation", "clip": "animations/stand01",
//     "clips": ["animations/stand01", "animations/run01"],
//     "playAutomatically": true, "wrapMode": 2, "cullingType": 0 }
// A state takes its clip's name, or the file name of its path.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimationCullingType {
    AlwaysAnimate = 0,
    BasedOnRenderers = 1  // poses only while a renderer on the object or below is visible
};
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    static constexpr float kDefaultFadeLength = 0.3f;

    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnCloned(const Component& source) override;

    // Adds a clip as the state `name`, replacing a state of that name. A
    // missing clip or an empty name is refused with an error line.
    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    void RemoveClip(const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const;
    // The state of that name (not the queued copies); null when none.
    std::shared_ptr<AnimationState> GetState(const std::string& name);

    // Plays the default clip (adding it as a state when it is not one);
    // false when there is none.
    bool Play();
    // Plays the state alone at full weight; a state already playing goes
    // on from where it is. False (an error line) when there is no state.
    bool Play(const std::string& name);
    // Fades the state in and every other state out over `fadeLength`
    // seconds (0 or less: at once). The others stop when their weight
    // reaches 0. False (an error line) when there is no state.
    bool CrossFade(const std::string& name, float fadeLength = kDefaultFadeLength);
    // A copy of the state that plays after the states playing now end
    // (CompleteOthers) or at once (PlayNow); null (an error line) when
    // there is no state. The copy goes when it ends.
    std::shared_ptr<AnimationState> PlayQueued(const std::string& name,
                                               QueueMode mode = QueueMode::CompleteOthers);
    void Stop();
    void Stop(const std::string& name);

    // Whether any state plays (queued copies included once they start).
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Poses the object as the playing states stand now.
    void Sample();

private:
    WrapMode EffectiveWrap(const AnimationState& s) const;
    // Time on the clip for a state's time, by its wrap mode.
    float ClipTime(const AnimationState& s) const;
    void Advance(float dt);
    void StartNextQueued();
    bool Culled() const;
    AnimationState* Find(const std::string& name) const;
    void ReadClips(const std::vector<std::shared_ptr<AnimationClip>>& list);

    std::vector<std::shared_ptr<AnimationState>> states_;  // named states, then queued copies
    std::vector<std::shared_ptr<AnimationClip>> clipsField_;
};

}  // namespace engine
