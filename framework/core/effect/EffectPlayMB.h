#pragma once
// Sits on an effect's root and plays, stops and times every particle system
// and animator on the object and below it. The play length comes from them
// when the object is created; the time advances at the physics step while
// playing, and completion is announced once the length is reached.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIEvent.h"

namespace Corvane {

class EffectPlayMB : public engine::Component {
    ENGINE_COMPONENT(EffectPlayMB)
public:
    void Fields(engine::FieldVisitor& v) override;
    // Collects the systems, animators and renderers, computes playMaxTime
    // and applies layerName.
    void Awake() override;
    void FixedUpdate() override;

    void AllPlay();
    void AllStop();
    void IsLoop(bool loop);
    void SetSortingLayer(const std::string& layerName);
    void SetLayer(std::int32_t layer);

    std::vector<engine::Handle<engine::ParticleSystem>> systemList;
    std::vector<engine::Handle<engine::Animator>> animatorList;
    std::vector<engine::Handle<engine::Renderer>> mRendererList;
    std::string layerName;
    float playTime = 0.0f;     // seconds since the last AllPlay or AllStop
    float playMaxTime = 0.0f;  // play length in seconds
    bool isPlay = false;
    engine::UIEvent<> OnPlayComplete;
    engine::UIEvent<> OnPlayStart;
    engine::UIEvent<> OnPlayPause;
    engine::UIEvent<float> OnPlayTime;  // playTime after each physics step while playing

private:
    void ComputePlayMaxTime();
};

}  // namespace Corvane
