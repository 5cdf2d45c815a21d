#pragma once
// A probe that casts a sphere and a box forward from its object every frame
// and keeps the first hit: `currentHitObject` (none on a miss) and
// `currentHitDistance` (`maxDistance` on a miss). When both casts run, the
// box's result stands.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics3d/Physics.h"

namespace Corvane {

class PhysicsDraw : public engine::Component {
    ENGINE_COMPONENT(PhysicsDraw)
public:
    // The shared probe, on an object "PhysicsDraw" that outlives scene
    // loads, made on first use.
    static PhysicsDraw& I();
    static inline engine::Handle<PhysicsDraw> mI;

    bool isSphereCast = false;
    float sphereRadius = 0.5f;
    float maxDistance = 10.0f;
    bool isBoxCast = false;
    engine::Vector3 halfExtens{0.5f};
    engine::Quaternion boxQuater = engine::QuaternionIdentity();
    engine::Vector3 origin{0.0f};                 // the object's position, each frame
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};  // its forward axis, each frame
    int layerMask = engine::Physics::DefaultRaycastLayers;
    float currentHitDistance = 0.0f;
    engine::Handle<engine::GameObject> currentHitObject;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void SphereCastSus();
    void BoxCastSus();

private:
    void Keep(bool hit, const engine::RaycastHit& h);
};

}  // namespace Corvane
