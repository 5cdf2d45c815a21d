#pragma once
// The 2D physics world (Box2D underneath): gravity, the layer collision
// matrix, ray and overlap queries, and the fixed step. Bodies, colliders and
// joints register themselves; contact and trigger callbacks reach the
// components of both objects after each step.

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

class Physics2D : public EngineSystem {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics2D();
    ~Physics2D() override;
    void OnPhysicsStep(float dt) override;

    // The world of the running engine (created on first use).
    static Physics2D& Get();

    static Vector2 gravity();
    static void SetGravity(const Vector2& g);
    // Whether queries report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that `layer` collides with.
    static int GetLayerCollisionMask(int layer);

    // Queries see every pending change (moved transforms, edited colliders).
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = kInfinity,
                                int layerMask = DefaultRaycastLayers);
    // All hits, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity,
                                                int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(const Vector2& point, float radius,
                                     int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    // A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    // The axis-aligned rectangle with corners a and b.
    static Collider2D* OverlapArea(const Vector2& a, const Vector2& b, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapAreaAll(const Vector2& a, const Vector2& b,
                                                   int layerMask = DefaultRaycastLayers);

    // Every joint of the scene on an active object, in the order they were
    // created; and those whose connected body is `body`.
    static std::vector<Joint2D*> GetJoints();
    static std::vector<Joint2D*> GetJointsConnectedTo(const Rigidbody2D* body);

    // Applies moved transforms and edited colliders and joints to the world
    // now (steps and queries do it themselves).
    static void SyncTransforms();

    // Engine internals, shared with the components' implementations.
    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
