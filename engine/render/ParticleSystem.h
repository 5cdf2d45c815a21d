#pragma once
// Emits particles at its object's position and moves them in world space on
// the frame's scaled time: `emissionRate` a second while playing, each one
// starting at `startSpeed` in a random direction of the x-y plane and living
// `startLifetime` seconds under `gravity`. At most `maxParticles` live at
// once; emission past the cap is dropped. Emission begins `startDelay`
// seconds after Play and, unless `loop`, stops `duration` seconds later;
// `emissionEnabled` off emits nothing. A ParticleSystemRenderer on the same
// object draws them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Particle {
    Vector3 position{0.0f};  // world
    Vector3 velocity{0.0f};  // world units a second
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

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Starts emitting (after the start delay); live particles go on either
    // way. Playing again while playing changes nothing.
    void Play();
    // Stops emitting; live particles live out their lifetime.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Emits `count` particles now (up to the cap).
    void Emit(int count);
    // Removes every live particle.
    void Clear() { particles_.clear(); }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    double playedTime_ = 0.0;  // seconds since Play
    double pending_ = 0.0;     // the fraction of a particle owed by emission so far
};

}  // namespace engine
