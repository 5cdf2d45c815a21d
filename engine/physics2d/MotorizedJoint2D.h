#pragma once
// An anchored joint with an optional motor (hinge, slider, wheel).

#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/JointTypes.h"

namespace engine {

class MotorizedJoint2D : public AnchoredJoint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& m);

protected:
    // Visits useMotor and the motor, then mends non-finite values.
    void MotorFields(FieldVisitor& v);

    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace engine
