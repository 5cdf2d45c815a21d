/*
 * Checks a sphere's radius when it is loaded or set and builds the matching Bullet shape, with a
 * radius of zero accepted but yielding no shape.
 */
#include "engine/physics3d/SphereCollider.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("radius", radius_);
    if (!std::isfinite(radius_) || radius_ < 0.0f) {
        Log::Errorf("SphereCollider on \"{}\": radius must be finite and not negative", name());
        // The visit has already overwritten the old radius, so a default replaces it; SetRadius
        // can simply keep the old one.
        radius_ = 0.5f;
    }
}

void SphereCollider::SetRadius(float r) {
    if (!std::isfinite(r) || r < 0.0f) {
        Log::Errorf("SphereCollider on \"{}\": radius must be finite and not negative", name());
        return;
    }
    radius_ = r;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // A radius of 0.5 at scale (1, 3, 2) gives 1.5.
    const float r = radius_ * std::max({scale.x, scale.y, scale.z});
    if (!(r > 0.0f)) {
        Log::Warningf("SphereCollider on \"{}\": radius {} collides with nothing", name(), radius_);
        return nullptr;
    }
    return std::make_unique<btSphereShape>(r);
}

}  // namespace engine
