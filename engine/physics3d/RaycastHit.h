#pragma once
// One hit of a 3D ray or shape cast; tests false when nothing was hit.

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body (may be none)
    Transform* transform = nullptr;  // the collider's transform
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;  // along the cast's direction
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
