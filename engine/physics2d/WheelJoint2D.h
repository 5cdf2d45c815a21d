#pragma once
// A wheel: the connected body turns freely about the anchor, which rides on
// a sprung suspension axis, with an optional motor.

#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/JointTypes.h"

namespace engine {

class WheelJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(WheelJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    const JointSuspension2D& suspension() const { return suspension_; }
    void SetSuspension(const JointSuspension2D& s);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& m);

    float jointTranslation() const;
    float jointSpeed() const;  // degrees per second of the wheel

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    JointSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool suspensionChanged_ = false;
};

}  // namespace engine
