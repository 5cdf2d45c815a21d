#pragma once
// Pins the two anchors together and lets the bodies turn about them, with
// an optional motor and angle limits (degrees).

#include "engine/physics2d/LimitedJoint2D.h"

namespace engine {

class HingeJoint2D : public LimitedJoint2D<JointAngleLimits2D> {
    ENGINE_COMPONENT(HingeJoint2D)
public:
    void Fields(FieldVisitor& v) override;

    float referenceAngle() const { return referenceAngle_; }  // degrees
    float jointAngle() const;                                 // degrees, connected body relative to own body
    float jointSpeed() const;                                 // degrees per second
    float GetMotorTorque(float timeStep) const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    float referenceAngle_ = 0.0f;
};

}  // namespace engine
