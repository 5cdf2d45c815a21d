#pragma once
// Slows the relative motion of the two bodies, up to a force and a torque.

#include "engine/physics2d/Joint2D.h"

namespace engine {

class FrictionJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(FrictionJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    float maxForce() const { return maxForce_; }
    void SetMaxForce(float f);
    float maxTorque() const { return maxTorque_; }
    void SetMaxTorque(float t);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    float maxForce_ = 1.0f;
    float maxTorque_ = 1.0f;
};

}  // namespace engine
