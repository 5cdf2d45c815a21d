#pragma once
// Pins the two anchors together and lets the bodies turn about them, with
// an optional motor and angle limits (degrees).

#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/JointTypes.h"

namespace engine {

class HingeJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(HingeJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& m);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    const JointAngleLimits2D& limits() const { return limits_; }
    void SetLimits(const JointAngleLimits2D& l);

    float referenceAngle() const { return referenceAngle_; }  // degrees
    float jointAngle() const;  // degrees, connected body relative to own body
    float jointSpeed() const;  // degrees per second
    float GetMotorTorque(float timeStep) const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    float referenceAngle_ = 0.0f;
};

}  // namespace engine
