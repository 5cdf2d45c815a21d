/*
 * Keeps a list of clip states and turns their times and weights into one pose a frame. Update
 * hands the frame time to Advance, which moves times and fades, poses the object through Sample
 * and AnimationClip::SampleBlend, retires what has ended and lets StartNextQueued start a waiting
 * copy. The play, fade and stop calls work by setting the flags, weights and fade speeds that
 * Advance and Sample read. Queued copies share the list with the named states: a non-empty source_
 * tells them apart, and waiting_ marks those that have not started.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Ends a state that does not loop a little early rather than a frame late.
constexpr float kTimeEpsilon = 1e-6f;

// A clip's state name: its name, else the file name of its path.
std::string ClipName(const AnimationClip& c) {
    if (!c.name().empty()) return c.name();
    // With no name set, the path "animations/run01" gives "run01"; a path without a slash is used
    // whole.
    const std::size_t slash = c.path().rfind('/');
    return slash == std::string::npos ? c.path() : c.path().substr(slash + 1);
}

}  // namespace

void Animation::Fields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("playAutomatically", playAutomatically);
    v.Field("wrapMode", wrapMode);
    v.Field("cullingType", cullingType);
    // The list is rebuilt from the named states before each visit; queued copies are left out
    // because they are only passing playback.
    clipsField_.clear();
    for (const auto& s : states_)
        if (s->source_.empty()) clipsField_.push_back(s->clip());
    // The copy taken before the visit is what tells a visitor that wrote the list from one that
    // only read it. The comparison is by clip pointer.
    const auto written = clipsField_;
    v.Field("clips", clipsField_);
    // Only a visitor that brings other clips (a load) changes the states.
    if (clipsField_ != written) ReadClips(clipsField_);
}

// Replaces the whole list, so queued copies and any playback in progress go too. The new states
// start stopped, with default speed and wrap mode, since the field carries clips only.
void Animation::ReadClips(const std::vector<std::shared_ptr<AnimationClip>>& list) {
    states_.clear();
    for (const auto& c : list) {
        if (!c) {
            Log::Errorf("Animation on \"{}\": a clip of \"clips\" did not load; skipped", name());
            continue;
        }
        AddClip(c, ClipName(*c));
    }
}

// Each state is copied into a new object, so the clone's times and weights move apart from the
// source's. The clips themselves stay shared.
void Animation::OnCloned(const Component& source) {
    states_.clear();
    for (const auto& s : static_cast<const Animation&>(source).states_)
        if (s->source_.empty()) states_.push_back(std::make_shared<AnimationState>(*s));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& stateName) {
    if (!c || stateName.empty()) {
        Log::Errorf("Animation on \"{}\": a clip needs a clip and a name (\"{}\")", name(), stateName);
        return;
    }
    auto state = std::make_shared<AnimationState>(stateName, std::move(c));
    // A replaced state is overwritten in place: pointers given out by GetState stay valid and its
    // place in the list is kept, but it is back to stopped, with default speed and wrap mode.
    if (AnimationState* old = Find(stateName)) {
        *old = std::move(*state);
        return;
    }
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& stateName) {
    // Queued copies of the state go with it, whether waiting or already playing.
    std::erase_if(states_, [&](const auto& s) { return s->name() == stateName || s->source_ == stateName; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& stateName) const {
    const AnimationState* s = Find(stateName);
    return s ? s->clip() : nullptr;
}

int Animation::GetClipCount() const {
    return static_cast<int>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return s->source_.empty(); }));
}

// Queued copies are passed over by their source_, not by their name. As AddClip refuses empty
// names, a copy's source_ is never empty, so the test is reliable.
AnimationState* Animation::Find(const std::string& stateName) const {
    for (const auto& s : states_)
        if (s->source_.empty() && s->name() == stateName) return s.get();
    return nullptr;
}

std::shared_ptr<AnimationState> Animation::GetState(const std::string& stateName) {
    for (const auto& s : states_)
        if (s->source_.empty() && s->name() == stateName) return s;
    return nullptr;
}

void Animation::Start() {
    // A state that was started before Start ran is left to play on.
    if (playAutomatically && clip && !isPlaying()) Play();
}

bool Animation::Play() {
    if (!clip) return false;
    const std::string clipName = ClipName(*clip);
    // When another clip holds the default clip's name, AddClip replaces it, so the name played
    // below stands for the default clip.
    if (GetClip(clipName) != clip) AddClip(clip, clipName);
    return Play(clipName);
}

bool Animation::Play(const std::string& stateName) {
    AnimationState* state = Find(stateName);
    if (!state) {
        Log::Errorf("Animation on \"{}\": no clip \"{}\" to play", name(), stateName);
        return false;
    }
    for (const auto& s : states_) {
        // Waiting copies are skipped, so what was queued stays queued and starts once this state
        // has ended.
        if (s.get() == state || s->waiting_) continue;
        s->enabled = false;
        s->weight = 0.0f;
        s->fadeSpeed_ = 0.0f;
    }
    // Running copies were disabled just above and nothing would start them again, so they are
    // dropped. The pointer in state stays good, because a named state has an empty source_ and is
    // not erased.
    std::erase_if(states_, [](const auto& s) { return !s->source_.empty() && !s->waiting_ && !s->enabled; });
    if (!state->enabled) state->time = 0.0f;
    state->enabled = true;
    state->weight = 1.0f;
    state->fadeSpeed_ = 0.0f;
    // Posing at once means the object does not keep its old pose until the next Update.
    Sample();
    return true;
}

bool Animation::CrossFade(const std::string& stateName, float fadeLength) {
    // Written as a negation so that a NaN length also takes this way and never reaches the
    // division below.
    if (!(fadeLength > 0.0f)) return Play(stateName);
    AnimationState* state = Find(stateName);
    if (!state) {
        Log::Errorf("Animation on \"{}\": no clip \"{}\" to cross-fade to", name(), stateName);
        return false;
    }
    // The rate is for a full fade from 0 to 1. With a fadeLength of 0.5 it is 2 per second, so a
    // state already at weight 0.4 needs only 0.3 seconds to reach 1.
    const float rate = 1.0f / fadeLength;
    for (const auto& s : states_) {
        if (s->waiting_) continue;
        if (s.get() == state) {
            // Only a stopped state restarts from time and weight 0. One that is still fading out
            // turns round from its present weight, which avoids a jump in the pose.
            if (!s->enabled) {
                s->time = 0.0f;
                s->weight = 0.0f;
            }
            s->enabled = true;
            s->fadeTarget_ = 1.0f;
        } else if (s->enabled) {
            s->fadeTarget_ = 0.0f;
        } else {
            continue;
        }
        s->fadeSpeed_ = rate;
    }
    return true;
}

std::shared_ptr<AnimationState> Animation::PlayQueued(const std::string& stateName, QueueMode mode) {
    const AnimationState* state = Find(stateName);
    if (!state) {
        Log::Errorf("Animation on \"{}\": no clip \"{}\" to queue", name(), stateName);
        return nullptr;
    }
    // The copy has its own time and weight, so a state can be queued behind itself. Speed and wrap
    // mode are taken as they are now; later changes to the state do not reach the copy.
    auto copy = std::make_shared<AnimationState>(stateName + " - Queued Clone", state->clip());
    copy->speed = state->speed;
    copy->wrapMode = state->wrapMode;
    copy->source_ = stateName;
    copy->waiting_ = true;
    states_.push_back(copy);
    // StartNextQueued does nothing while a state is enabled, so the running ones are disabled
    // first.
    if (mode == QueueMode::PlayNow) {
        for (const auto& s : states_) {
            if (s->waiting_) continue;
            s->enabled = false;
            s->weight = 0.0f;
        }
        std::erase_if(states_, [](const auto& s) { return !s->source_.empty() && !s->waiting_; });
    }
    StartNextQueued();
    return copy;
}

void Animation::Stop() {
    // Drops running and waiting copies alike, so nothing is left to start by itself on the next
    // Advance.
    std::erase_if(states_, [](const auto& s) { return !s->source_.empty(); });
    for (const auto& s : states_) {
        s->enabled = false;
        s->weight = 0.0f;
        s->time = 0.0f;
        s->fadeSpeed_ = 0.0f;
    }
}

void Animation::Stop(const std::string& stateName) {
    std::erase_if(states_, [&](const auto& s) { return s->source_ == stateName; });
    if (AnimationState* s = Find(stateName)) {
        s->enabled = false;
        s->weight = 0.0f;
        s->time = 0.0f;
        s->fadeSpeed_ = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(const std::string& stateName) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
        return s->enabled && (s->source_.empty() ? s->name() == stateName : s->source_ == stateName);
    });
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

// A clip without length gives 0, which also keeps zero out of the fmod calls below.
float Animation::ClipTime(const AnimationState& s) const {
    const float length = s.length();
    if (length <= 0.0f) return 0.0f;
    switch (EffectiveWrap(s)) {
        case WrapMode::Loop: {
            const float t = std::fmod(s.time, length);
            // fmod keeps the sign of the time, so a state running backwards needs the shift: at
            // length 2, time -0.5 becomes 1.5.
            return t < 0.0f ? t + length : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(s.time, 2.0f * length);
            if (t < 0.0f) t += 2.0f * length;
            // The time is folded at the clip's end. At length 2, time 3 gives 2 - |3 - 2| = 1 on
            // the way back, and time 5 wraps to 1 and gives 1 on the way out.
            return length - std::fabs(t - length);
        }
        default:
            return Mathf::Clamp(s.time, 0.0f, length);
    }
}

// With BasedOnRenderers, an object that has no renderer at all counts as culled. Only Sample asks
// this, so times and fades run on while nothing is posed.
bool Animation::Culled() const {
    if (cullingType != AnimationCullingType::BasedOnRenderers) return false;
    for (const Renderer* r : gameObject()->GetComponentsInChildren<Renderer>())
        if (r->enabled() && r->isVisible) return false;
    return true;
}

void Animation::Update() {
    Advance(Time::deltaTime());
}

void Animation::Advance(float dt) {
    std::vector<AnimationState*> ended;
    for (const auto& s : states_) {
        if (!s->enabled) continue;
        s->time += dt * s->speed;
        if (s->fadeSpeed_ > 0.0f) {
            const float step = s->fadeSpeed_ * dt;
            // min and max stop the weight exactly on the target, so the equality test below is
            // sure to hit. At a rate of 2 and a dt of 0.1 the weight moves by 0.2.
            s->weight = s->weight < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight + step)
                                                   : std::max(s->fadeTarget_, s->weight - step);
            if (s->weight == s->fadeTarget_) {
                s->fadeSpeed_ = 0.0f;
                if (s->fadeTarget_ == 0.0f) s->enabled = false;
            }
        }
        // A state with negative speed ends at time 0 instead of at the clip's length. The other
        // wrap modes never end by themselves, so copies queued behind them wait until they are
        // stopped or faded out.
        if (s->enabled && EffectiveWrap(*s) == WrapMode::Once &&
            (s->speed >= 0.0f ? s->time + kTimeEpsilon >= s->length() : s->time <= 0.0f))
            ended.push_back(s.get());
    }
    // Ended states pose their end once more, then stop there.
    Sample();
    for (AnimationState* s : ended) {
        s->time = Mathf::Clamp(s->time, 0.0f, s->length());
        s->enabled = false;
    }
    // This must follow the loop above, whose raw pointers may point at the copies erased here.
    std::erase_if(states_, [](const auto& s) { return !s->source_.empty() && !s->waiting_ && !s->enabled; });
    StartNextQueued();
}

// Starts at most one copy, the one queued first, and only when nothing is enabled. The others wait
// for it to end.
void Animation::StartNextQueued() {
    if (isPlaying()) return;
    for (const auto& s : states_) {
        if (!s->waiting_) continue;
        s->waiting_ = false;
        s->enabled = true;
        s->weight = 1.0f;
        s->time = 0.0f;
        Sample();
        return;
    }
}

void Animation::Sample() {
    if (Culled()) return;
    std::vector<ClipSample> samples;
    for (const auto& s : states_)
        if (s->enabled && s->weight > 0.0f && s->clip())
            samples.push_back({s->clip().get(), ClipTime(*s), s->weight});
    // The weights need not add up to 1, since SampleBlend divides by their sum. With no samples
    // the object keeps the pose it has.
    AnimationClip::SampleBlend(*gameObject(), samples);
}

}  // namespace engine
