#pragma once
// Private to engine/physics2d's sources: the Box2D world behind Physics2D
// and its bookkeeping. Never include it from a public header.

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class Transform;

inline b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline bool IsFinite(float f) {
    return std::isfinite(f);
}

// World pose of a body frame: position and rotation about z, no scale.
Vector2 FramePositionOf(const Transform* t);
float FrameAngleOf(const Transform* t);  // radians

struct Physics2D::State : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
    State();
    ~State() override;

    b2World world;
    b2Body* ground = nullptr;  // joints connected to the world
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;  // awake joints, in creation order
    std::array<std::uint32_t, 32> collisionMatrix{};
    bool queriesHitTriggers = true;
    bool inStep = false;

    // Touching collider pairs, keyed by their instance ids.
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        std::weak_ptr<Object> wa, wb;
        int count = 0;         // touching Box2D contacts
        bool entered = false;  // Enter was delivered
        bool trigger = false;
        Vector2 impactVelocity{0.0f};  // b's velocity minus a's as the contact began
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;

    static Collider2D* ColliderOf(const b2Fixture* f);
    static int LayerOf(const Collider2D* c);

    // Pending changes to Box2D: poses, shapes, masses, joints.
    void Sync();
    void Step(float dt);
    void DeliverContacts();
    // Delivers the exits of a collider that is leaving the world.
    void DeliverExitsFor(Collider2D* c);
    void RefilterAll();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

// The running world's state, or null when there is none (no Box2D calls
// are needed then: nothing was ever made).
Physics2D::State* FindPhysicsState();

}  // namespace engine
