#pragma once
// A wheel: the connected body turns freely about the anchor, which rides on
// a sprung suspension axis, with an optional motor.

#include "engine/physics2d/JointTypes.h"
#include "engine/physics2d/MotorizedJoint2D.h"

namespace engine {

class WheelJoint2D : public MotorizedJoint2D {
    ENGINE_COMPONENT(WheelJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    const JointSuspension2D& suspension() const { return suspension_; }
    void SetSuspension(const JointSuspension2D& s);

    float jointTranslation() const;
    float jointSpeed() const;  // degrees per second of the wheel

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    JointSuspension2D suspension_;
    bool suspensionChanged_ = false;
};

}  // namespace engine
