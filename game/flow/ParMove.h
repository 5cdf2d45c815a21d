#pragma once
// Pulls the particles of its object's system toward a target: set as the
// target, the target's space holds the particles, and each frame every live
// particle moves `speed` of the way to that space's origin. The in-game
// screen plays it for its coin and money particles.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Transform;
}

namespace game {

class ParMove : public engine::Component {
    ENGINE_COMPONENT(ParMove)
public:
    engine::Handle<engine::Transform> target;
    float speed = 0.1f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Aims the particles at `targetTransform` (null: they stay in the world).
    void SetTarget(engine::Transform* targetTransform);
    // Restarts the system and the systems below it.
    void Play();

private:
    engine::ParticleSystem* System();

    engine::Handle<engine::ParticleSystem> system_;
    std::vector<engine::Particle> buffer_;
};

}  // namespace game
