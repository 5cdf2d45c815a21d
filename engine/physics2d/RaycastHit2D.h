#pragma once
// One hit of a 2D ray query; tests false when nothing was hit.

#include "engine/math/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;  // of the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
