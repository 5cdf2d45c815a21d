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
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("startDelay", startDelay);
    v.Field("emissionEnabled", emissionEnabled);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    playedTime_ = 0.0;
    pending_ = 0.0;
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
    // Only the part of this frame inside the emission window emits.
    const double from = playedTime_;
    playedTime_ += dt;
    double windowStart = std::max(from, static_cast<double>(startDelay));
    double windowEnd = playedTime_;
    if (!loop) {
        const double end = static_cast<double>(startDelay) + static_cast<double>(std::max(duration, 0.0f));
        windowEnd = std::min(windowEnd, end);
        if (playedTime_ >= end) playing_ = false;
    }
    if (!emissionEnabled || windowEnd <= windowStart) return;
    pending_ += static_cast<double>(std::max(emissionRate, 0.0f)) * (windowEnd - windowStart);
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
