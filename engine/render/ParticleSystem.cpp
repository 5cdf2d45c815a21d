#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Fields(FieldVisitor& v) {
    v.Field("emissionRate", emissionRate);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("gravity", gravity);
    v.Field("maxParticles", maxParticles);
    v.Field("playOnAwake", playOnAwake);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Age and move the live ones first, so a particle born this frame starts whole.
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.0f;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    if (!playing_) return;
    pending_ += static_cast<double>(std::max(emissionRate, 0.0f)) * dt;
    const double whole = std::floor(pending_);
    pending_ -= whole;
    Emit(static_cast<int>(std::min(whole, static_cast<double>(maxParticles))));
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(maxParticles, 0) - particleCount();
    count = std::min(count, room);
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
        Particle p;
        p.position = origin;
        p.velocity = Vector3(std::cos(angle), std::sin(angle), 0.0f) * startSpeed;
        p.remainingLifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

}  // namespace engine
