/*
 * Stores and checks the motor settings that the concrete joints push to Box2D. Setters raise the
 * dirty flag for the next sync, while field visiting mends bad values in place.
 */
#include "engine/physics2d/MotorizedJoint2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void MotorizedJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    MarkJointDirty();
}

void MotorizedJoint2D::SetMotor(const JointMotor2D& m) {
    // Both values are checked before the record is copied, so a bad torque does not let a new
    // speed through.
    if (!joint_build::CheckSetting(m.motorSpeed, TypeName(), "motorSpeed") ||
        !joint_build::CheckSetting(m.maxMotorTorque, TypeName(), "maxMotorTorque", false))
        return;
    motor_ = m;
    MarkJointDirty();
}

void MotorizedJoint2D::MotorFields(FieldVisitor& v) {
    v.Field("useMotor", useMotor_);
    v.Field("motor.motorSpeed", motor_.motorSpeed);
    v.Field("motor.maxMotorTorque", motor_.maxMotorTorque);
    const JointMotor2D fallback;
    // The speed's bound is the most negative float, because a negative speed runs the motor
    // backwards; torque is bounded at 0.
    motor_.motorSpeed = joint_build::AtLeast(motor_.motorSpeed, -b2_maxFloat, fallback.motorSpeed);
    motor_.maxMotorTorque = joint_build::AtLeast(motor_.maxMotorTorque, 0.0f, fallback.maxMotorTorque);
}

}  // namespace engine
