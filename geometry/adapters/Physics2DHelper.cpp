/*
 * Guards an engine call against a missing body, then passes force and position on unchanged, so
 * both must already be in world space.
 */
#include "geometry/adapters/Physics2DHelper.h"

#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace geometry {

void Physics2DHelper::AddForceAtPosition(engine::Rigidbody2D* body, const engine::Vector2& force,
                                         const engine::Vector2& position) {
    if (!body) {
        engine::Log::Error("Physics2DHelper.AddForceAtPosition: no body to push");
        return;
    }
    body->AddForceAtPosition(force, position, engine::ForceMode2D::Force);
}

}  // namespace geometry
