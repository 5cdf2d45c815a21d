#pragma once
// A sphere of `radius` centred on `center` (scaled by the largest axis).

#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    void Fields(FieldVisitor& v) override;
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
