/*
 * Stores radius, height and axis of a capsule and builds the matching Bullet shape. Loading
 * replaces bad values with defaults, while the setters log and keep the old value; accepted
 * changes mark the shape for a rebuild.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {

namespace {
bool ValidLength(float v) {
    return std::isfinite(v) && v >= 0.0f;
}
}  // namespace

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("radius", radius_);
    v.Field("height", height_);
    v.Field("direction", direction_);
    if (!ValidLength(radius_) || !ValidLength(height_)) {
        Log::Errorf("CapsuleCollider on \"{}\": radius and height must be finite and not negative", name());
        // Each value is tested alone, so a bad radius doesn't discard a good height.
        if (!ValidLength(radius_)) radius_ = 0.5f;
        if (!ValidLength(height_)) height_ = 2.0f;
    }
    if (direction_ < 0 || direction_ > 2) {
        Log::Errorf("CapsuleCollider on \"{}\": direction {} must be 0, 1 or 2", name(), direction_);
        direction_ = 1;
    }
}

void CapsuleCollider::SetRadius(float r) {
    if (!ValidLength(r)) {
        Log::Errorf("CapsuleCollider on \"{}\": radius must be finite and not negative", name());
        return;
    }
    radius_ = r;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float h) {
    if (!ValidLength(h)) {
        Log::Errorf("CapsuleCollider on \"{}\": height must be finite and not negative", name());
        return;
    }
    height_ = h;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Errorf("CapsuleCollider on \"{}\": direction {} must be 0, 1 or 2", name(), axis);
        return;
    }
    direction_ = axis;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    // a is the capsule's axis, b and c the two across it; direction 1 gives 1, 2 and 0.
    const int a = direction_, b = (direction_ + 1) % 3, c = (direction_ + 2) % 3;
    // A capsule stays round, so the larger cross scale wins. Radius 0.5 and height 2 at scale (2,
    // 1, 3) along y give r = 1.5 and a straight part of max(2 - 3, 0) = 0.
    const float r = radius_ * std::max(scale[b], scale[c]);
    if (!(r > 0.0f)) {
        Log::Warningf("CapsuleCollider on \"{}\": radius {} collides with nothing", name(), radius_);
        return nullptr;
    }
    // A height below the diameter leaves a sphere.
    const float straight = std::max(height_ * scale[a] - 2.0f * r, 0.0f);
    // Bullet's capsule height leaves out the caps, hence the straight part; the plain
    // btCapsuleShape stands along y.
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

}  // namespace engine
