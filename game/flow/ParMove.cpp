/*
 * Moves live particles toward the origin of the system's simulation space, which SetTarget makes
 * the target's own space. That is why Update can blend positions toward zero without reading where
 * the target is. Each frame it copies the particles into buffer_, changes them and writes them
 * back.
 */
#include "game/flow/ParMove.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ParMove);

void ParMove::Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("speed", speed);
}

void ParMove::Awake() {
    // Reserves room up front so the per-frame copy need not grow the buffer; the clamp keeps a
    // negative maximum from turning into a huge size.
    if (engine::ParticleSystem* system = System())
        buffer_.reserve(static_cast<std::size_t>(std::max(system->maxParticles, 0)));
}

void ParMove::Start() {
    // A target set in the scene pulls as one set by SetTarget does.
    if (target) SetTarget(target.get());
}

// Looked up on demand, so SetTarget and Play also work before Awake has run.
engine::ParticleSystem* ParMove::System() {
    if (!system_) system_ = engine::Handle<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    return system_.get();
}

void ParMove::SetTarget(engine::Transform* targetTransform) {
    target = engine::Handle<engine::Transform>(targetTransform);
    engine::ParticleSystem* system = System();
    if (!system) {
        engine::Log::Warningf("ParMove: \"{}\" has no particle system to aim", gameObject()->name());
        return;
    }
    system->customSimulationSpace = target;
    system->simulationSpace = targetTransform ? engine::ParticleSystemSimulationSpace::Custom
                                              : engine::ParticleSystemSimulationSpace::World;
}

void ParMove::Play() {
    engine::ParticleSystem* system = System();
    if (!system) {
        engine::Log::Warningf("ParMove: \"{}\" has no particle system to play", gameObject()->name());
        return;
    }
    if (system->isPlaying()) system->Stop(/*withChildren=*/true);
    system->Play(/*withChildren=*/true);
}

void ParMove::Update() {
    engine::ParticleSystem* system = System();
    // Particles left after the emission ends still fly home.
    if (!system || !target || (!system->isPlaying() && system->particleCount() == 0)) return;
    const int count = system->GetParticles(buffer_);
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = buffer_[static_cast<std::size_t>(i)];
        // Moves by a fraction per frame, not per second: at speed 0.1 a particle 10 units away
        // goes to 9, then 8.1, so the pull depends on the frame rate.
        p.position = glm::mix(p.position, engine::Vector3(0.0f), speed);
    }
    system->SetParticles(buffer_, count);
}

}  // namespace game
