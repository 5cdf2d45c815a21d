#pragma once
// The 3D physics world (Bullet underneath): gravity, ray and shape casts,
// and the fixed step. Bodies and colliders register themselves; contact and
// trigger callbacks (OnCollisionEnter/Stay/Exit, OnTriggerEnter/Stay/Exit)
// reach the components of both objects after each step.

#include <limits>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Physics : public EngineSystem {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics() override;
    void OnPhysicsStep(float dt) override;

    // The world of the running engine (created on first use).
    static Physics& Get();

    // (0, -9.81, 0) until set.
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Whether casts report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // The nearest collider on the layers of `layerMask` along `direction`
    // within `maxDistance`; false (and `hit` cleared) when there is none.
    // Casts see every pending change (moved transforms, edited colliders).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers);
    // A sphere of `radius` swept from `origin`; colliders it overlaps at the
    // start are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);
    // A box of `halfExtents` turned by `orientation`, swept from `center`.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = QuaternionIdentity(),
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);

    // Applies moved transforms and edited colliders to the world now (steps
    // and casts do it themselves).
    static void SyncTransforms();

    // Engine internals, shared with the components' implementations.
    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
