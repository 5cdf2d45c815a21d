/*
 * Stores a box size and makes a Bullet box shape from it when the base class asks for one.
 */
#include "engine/physics3d/BoxCollider.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("size", size_);
    if (!IsFinite(size_)) {
        Log::Errorf("BoxCollider on \"{}\": size must be finite", name());
        size_ = Vector3(1.0f);
    }
}

void BoxCollider::SetSize(const Vector3& s) {
    if (!IsFinite(s)) {
        Log::Errorf("BoxCollider on \"{}\": size must be finite", name());
        return;
    }
    size_ = s;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    // Bullet takes half extents: size (2, 1, 1) at scale (1, 3, 1) gives (1, 1.5, 0.5). A negative
    // size counts as its absolute value.
    const Vector3 half = glm::abs(size_) * scale * 0.5f;
    // Negated so that a NaN extent is refused too.
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f)) {
        Log::Warningf("BoxCollider on \"{}\": the box of size ({}, {}, {}) is flat and collides with nothing",
                      name(), size_.x, size_.y, size_.z);
        return nullptr;
    }
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    SetBoxMargin(*box, half);
    return box;
}

}  // namespace engine
