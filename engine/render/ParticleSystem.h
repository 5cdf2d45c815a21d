#pragma once
// Emits particles at its object's position and moves them in world space on
// the frame's scaled time: `emissionRate` a second while playing, each one
// starting at `startSpeed` in a random direction of the x-y plane and living
// `startLifetime` seconds under `gravity`. At most `maxParticles` live at
// once; emission past the cap is dropped. Emission begins `startDelay`
// seconds after Play and, unless `loop`, stops `duration` seconds later;
// `emissionEnabled` off emits nothing. A ParticleSystemRenderer on the same
// object draws them. With a custom simulation space the particles live in
// the local space of `customSimulationSpace` and follow it as it moves.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

// Where live particles are kept: in world space, or in the local space of
// a chosen transform (World when that transform is unset or gone).
enum class ParticleSystemSimulationSpace { World = 0, Custom = 1 };

struct Particle {
    Vector3 position{0.0f};  // in the simulation space
    Vector3 velocity{0.0f};  // simulation-space units a second
    float remainingLifetime = 0.0f;
    float size = 1.0f;  // world units, edge of the quad
    Color color = Color::White();
};

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    float emissionRate = 10.0f;  // particles a second
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    Vector3 gravity{0.0f};  // acceleration, world units a second squared
    int maxParticles = 1000;
    bool playOnAwake = true;
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    float startDelay = 0.0f;  // seconds from Play to the first emission
    bool emissionEnabled = true;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;
    Handle<Transform> customSimulationSpace;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Starts emitting (after the start delay); live particles go on either
    // way. Playing again while playing changes nothing. `withChildren` also
    // plays the systems below this object.
    void Play(bool withChildren = false);
    // Stops emitting; live particles live out their lifetime.
    void Stop(bool withChildren = false);
    bool isPlaying() const { return playing_; }
    // Emits `count` particles now (up to the cap).
    void Emit(int count);
    // Removes every live particle.
    void Clear() { particles_.clear(); }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies the live particles into `out` (resized to hold them); returns
    // how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `in` (all when
    // negative or larger), up to the cap. A particle with no lifetime left
    // is dropped.
    void SetParticles(const std::vector<Particle>& in, int count = -1);
    // The transform the particles live in, or null for world space.
    const Transform* SimulationTransform() const;
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    double playedTime_ = 0.0;  // seconds since Play
    double pending_ = 0.0;     // the fraction of a particle owed by emission so far
};

}  // namespace engine
