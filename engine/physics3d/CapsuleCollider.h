#pragma once
// A capsule (a character's body): `height` end to end along `direction`
// (0 x, 1 y, 2 z), hemispheres of `radius`, centred on `center`.

#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    void Fields(FieldVisitor& v) override;
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
