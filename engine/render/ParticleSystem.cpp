/*
 * Simulates point particles that fly outwards in the x-y plane and fall under gravity. Each Update
 * ages and moves the live particles, then works out how many to add and passes that number to
 * Emit. Play and Stop switch only this timed emission, so particles already alive carry on either
 * way. Positions are stored in world space or relative to a custom transform, and WorldPosition
 * converts them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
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
    v.Field("simulationSpace", simulationSpace);
    v.Field("customSimulationSpace", customSimulationSpace);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play(bool withChildren) {
    // A system that is already playing keeps its clock; only a stopped one starts again from zero,
    // including its delay.
    if (!playing_) {
        playing_ = true;
        playedTime_ = 0.0;
        pending_ = 0.0;
    }
    // The search may return this system too, hence the check. Passing false keeps each child from
    // searching its own descendants again.
    if (withChildren)
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    playing_ = false;
    if (withChildren)
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Stop(false);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    const auto size = static_cast<int>(in.size());
    // A negative or too large count means the whole list. The cap comes before expired entries are
    // dropped, so fewer than `count` may be stored.
    if (count < 0 || count > size) count = size;
    count = std::min(count, std::max(maxParticles, 0));
    particles_.clear();
    for (int i = 0; i < count; ++i)
        if (in[static_cast<std::size_t>(i)].remainingLifetime > 0.0f)
            particles_.push_back(in[static_cast<std::size_t>(i)]);
}

const Transform* ParticleSystem::SimulationTransform() const {
    // Null means that stored positions are already in world space.
    return simulationSpace == ParticleSystemSimulationSpace::Custom ? customSimulationSpace.get() : nullptr;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    const Transform* space = SimulationTransform();
    return space ? space->TransformPoint(p.position) : p.position;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Age and move the live ones first, so a particle born this frame starts whole.
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.0f;
    });
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity already acts on this step's movement: from
        // rest, with gravity -10 and a step of 0.1, the particle moves by -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    if (!playing_) return;
    // Only the part of this frame inside the emission window emits.
    const double from = playedTime_;
    playedTime_ += dt;
    // With a delay of 1, a frame from 0.9 to 1.1 emits for 0.1 only.
    double windowStart = std::max(from, static_cast<double>(startDelay));
    double windowEnd = playedTime_;
    // Duration matters only without looping. With delay 1 and duration 2 the end is 3, so a frame
    // from 2.9 to 3.1 still emits for 0.1 and then playing stops.
    if (!loop) {
        const double end = static_cast<double>(startDelay) + static_cast<double>(std::max(duration, 0.0f));
        windowEnd = std::min(windowEnd, end);
        if (playedTime_ >= end) playing_ = false;
    }
    // Time has already advanced here, so disabled emission uses up the duration and saves no
    // particles for later.
    if (!emissionEnabled || windowEnd <= windowStart) return;
    // The fraction carries over to later frames: at 25 per second, a frame of 0.1 makes 2.5, so
    // two are emitted now, and the next such frame reaches 3.
    pending_ += static_cast<double>(std::max(emissionRate, 0.0f)) * (windowEnd - windowStart);
    const double whole = std::floor(pending_);
    pending_ -= whole;
    // Capped while still a double, so a huge rate or a long frame cannot overflow the int. The
    // excess is dropped, not carried over.
    Emit(static_cast<int>(std::min(whole, static_cast<double>(maxParticles))));
}

void ParticleSystem::Emit(int count) {
    // Room turns negative if the maximum was lowered below the live count; the loop then adds
    // nothing.
    const int room = std::max(maxParticles, 0) - particleCount();
    count = std::min(count, room);
    const Transform* space = SimulationTransform();
    const Vector3 origin =
        space ? space->InverseTransformPoint(transform()->position()) : transform()->position();
    for (int i = 0; i < count; ++i) {
        const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
        const Vector3 velocity = Vector3(std::cos(angle), std::sin(angle), 0.0f) * startSpeed;
        Particle p;
        p.position = origin;
        // Converted as a vector, not a point, so the space's position does not add to the speed.
        p.velocity = space ? space->InverseTransformVector(velocity) : velocity;
        p.remainingLifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

}  // namespace engine
