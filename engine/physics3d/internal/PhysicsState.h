#pragma once
// Private to engine/physics3d's sources: the Bullet world behind Physics and
// its bookkeeping. Never include it from a public header.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics3d/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
// A world pose: position and rotation, no scale.
inline btTransform PoseOf(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}
// Bullet's collision margin lies inside a box; keep it below a thin side.
inline void SetBoxMargin(btBoxShape& box, const Vector3& half) {
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
}

// Broadphase groups: which kinds of objects meet at all.
namespace group {
inline constexpr int Dynamic = 1, Static = 2, Kinematic = 4, Trigger = 8;
}

// What a Bullet object's user pointer holds.
enum class Owner : int { None = 0, Body = 1, Collider = 2 };

struct Physics::State {
    State();
    ~State();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool inStep = false;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;

    // Touching collider pairs, keyed by their instance ids (a < b).
    struct Point {
        Vector3 point{0.0f};
        Vector3 normal{0.0f};  // from b towards a
        float separation = 0.0f;
    };
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::weak_ptr<Object> wa, wb;
        bool touching = false;  // in the last step
        bool entered = false;   // Enter was delivered
        bool trigger = false;
        std::vector<Point> points;
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;

    // The collider behind a Bullet object (a body's compound child `child`).
    static Collider* ColliderOf(const btCollisionObject* o, int child);
    static int LayerOf(const Collider* c);
    // Whether a cast on `layerMask` may report `c`.
    bool Accepts(const Collider* c, int layerMask) const;

    // Pending changes to Bullet: poses, shapes, settings.
    void Sync();
    void Step(float dt);
    void CollectContacts();
    void DeliverContacts();
    // Delivers the exits of a collider that is leaving the world.
    void DeliverExitsFor(Collider* c);
};

// The running world's state, or null when there is none.
Physics::State* FindPhysics3DState();

}  // namespace engine
