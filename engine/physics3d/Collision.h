#pragma once
// What a 3D contact callback hears: the other collider and body, and the
// contact points, seen from the receiving collider.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};               // from the other collider towards the receiving one
    float separation = 0.0f;            // negative while the shapes overlap
    Collider* thisCollider = nullptr;   // the receiving collider
    Collider* otherCollider = nullptr;  // the other collider
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body (may be none)
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;
    Vector3 relativeVelocity{0.0f};  // the other body's velocity minus the receiver's
    std::vector<ContactPoint> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace engine
