/*
 * Drives the particle systems, animators and renderers found under one object as a single effect.
 * Awake gathers them once and derives the play length; AllPlay then starts everything and the
 * clock, which FixedUpdate advances until the length is reached. The events report each change to
 * listeners. Parts added below the object after Awake are not picked up.
 */
#include "framework/core/effect/EffectPlayMB.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(EffectPlayMB);

namespace {

// Stores handles, not raw pointers, so the loops over these lists can test each part before using
// it.
template <class T>
std::vector<engine::Handle<T>> Below(const engine::GameObject& go) {
    std::vector<engine::Handle<T>> list;
    for (T* t : go.GetComponentsInChildren<T>()) list.emplace_back(t);
    return list;
}

}  // namespace

void EffectPlayMB::Fields(engine::FieldVisitor& v) {
    v.Field("layerName", layerName);
}

void EffectPlayMB::Awake() {
    systemList = Below<engine::ParticleSystem>(*gameObject());
    animatorList = Below<engine::Animator>(*gameObject());
    // Needs the system and animator lists filled first, just as SetSortingLayer needs the renderer
    // list.
    ComputePlayMaxTime();
    mRendererList = Below<engine::Renderer>(*gameObject());
    SetSortingLayer(layerName);
}

void EffectPlayMB::ComputePlayMaxTime() {
    // The last enabled system sets the length; the animators' clips may only lengthen it.
    for (const auto& system : systemList) {
        if (!system || !system->emissionEnabled) continue;
        // Example: delay 0.5, duration 2, lifetime 3 and a positive rate give 0.5 + 3 + 1 = 4.5
        // seconds; a 6 second clip then raises that to 6, a 4 second clip leaves it.
        const float life = system->emissionRate <= 0.0f ? system->startLifetime
                                                        : std::max(system->duration, system->startLifetime);
        playMaxTime = system->startDelay + life + 1.0f;
    }
    for (const auto& animator : animatorList) {
        if (!animator) continue;
        // An animator without states has nothing to play, and ends the search.
        if (animator->states().empty()) break;
        for (const engine::AnimatorState& state : animator->states())
            if (state.clip) playMaxTime = std::max(playMaxTime, state.clip->length);
    }
}

void EffectPlayMB::AllPlay() {
    for (const auto& system : systemList)
        if (system) system->Play();
    for (const auto& animator : animatorList)
        if (animator) animator->SetEnabled(true);
    // The state is set before the event, so listeners see time 0 and isPlay true. Calling this
    // during play restarts the timing.
    playTime = 0.0f;
    isPlay = true;
    OnPlayStart.Invoke();
}

void EffectPlayMB::AllStop() {
    for (const auto& system : systemList)
        if (system) system->Stop();
    for (const auto& animator : animatorList)
        if (animator) animator->SetEnabled(false);
    playTime = 0.0f;
    isPlay = false;
    OnPlayPause.Invoke();
}

void EffectPlayMB::FixedUpdate() {
    if (!isPlay) return;
    playTime += engine::Time::fixedDeltaTime();
    // With a length of 0.05 and steps of 0.02, the third step completes at 0.06, and OnPlayTime
    // still receives that 0.06 afterwards.
    if (playTime >= playMaxTime) {
        OnPlayComplete.Invoke();
        isPlay = false;
    }
    OnPlayTime.Invoke(playTime);
}

// Sets the flag on the systems without touching playMaxTime, so completion comes at the same time
// either way.
void EffectPlayMB::IsLoop(bool loop) {
    for (const auto& system : systemList)
        if (system) system->loop = loop;
}

void EffectPlayMB::SetSortingLayer(const std::string& name) {
    for (const auto& renderer : mRendererList)
        if (renderer) renderer->SetSortingLayerName(name);
}

void EffectPlayMB::SetLayer(std::int32_t layer) {
    for (const auto& renderer : mRendererList)
        if (renderer) renderer->sortingLayerID = layer;
}

}  // namespace Corvane
