#pragma once
// Force helpers on the engine's 2D bodies.

#include "engine/math/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace geometry {

class Physics2DHelper {
public:
    Physics2DHelper() = delete;

    // Applies `force` at the world point `position` as a continuous force.
    // A null body is logged and ignored.
    static void AddForceAtPosition(engine::Rigidbody2D* body, const engine::Vector2& force,
                                   const engine::Vector2& position);
};

}  // namespace geometry
