/*
 * Builds a Box2D wheel joint between chassis and wheel, and keeps its motor and suspension up to
 * date. Motor changes go into the existing joint through UpdateJoint, while a false return from it
 * signals that a new joint is needed. suspensionChanged_ links the two paths: SetSuspension raises
 * it and CreateJoint clears it.
 */
#include "engine/physics2d/WheelJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

// Box2D's body A is the own body (the chassis), body B the connected body
// (the wheel).

void WheelJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    v.Field("suspension.dampingRatio", suspension_.dampingRatio);
    v.Field("suspension.frequency", suspension_.frequency);
    v.Field("suspension.angle", suspension_.angle);
    MotorFields(v);
    suspension_.dampingRatio = joint_build::AtLeast(suspension_.dampingRatio, 0.0f, 0.7f);
    suspension_.frequency = joint_build::AtLeast(suspension_.frequency, 0.0f, 2.0f);
    if (!std::isfinite(suspension_.angle)) suspension_.angle = 90.0f;
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& s) {
    // All three values must pass before any is stored, so a rejected call leaves the old
    // suspension whole. The angle alone may be negative.
    if (!joint_build::CheckSetting(s.dampingRatio, "WheelJoint2D", "suspension.dampingRatio", false) ||
        !joint_build::CheckSetting(s.frequency, "WheelJoint2D", "suspension.frequency", false) ||
        !joint_build::CheckSetting(s.angle, "WheelJoint2D", "suspension.angle"))
        return;
    suspension_ = s;
    suspensionChanged_ = true;
    MarkJointDirty();
}

float WheelJoint2D::jointTranslation() const {
    auto* j = static_cast<b2WheelJoint*>(joint());
    return j ? j->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointSpeed() const {
    auto* j = static_cast<b2WheelJoint*>(joint());
    return j ? j->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f;
}

bool WheelJoint2D::UpdateJoint() {
    auto* j = static_cast<b2WheelJoint*>(joint());
    // Box2D fixes this flag when a joint is made, so a change can't be applied in place.
    if (j->GetCollideConnected() != enableCollision_) return false;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    // A new axis or spring needs a new joint.
    return !suspensionChanged_;
}

b2Joint* WheelJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    if (configure) ConfigureConnectedAnchor();
    // The new joint takes the current suspension; left set, the flag would make UpdateJoint refuse
    // this joint too.
    suspensionChanged_ = false;
    const float a = suspension_.angle * Mathf::Deg2Rad;
    b2WheelJointDef d;
    d.bodyA = own;
    d.bodyB = other;
    d.localAnchorA = own->GetLocalPoint(ToB2(WorldAnchor()));
    d.localAnchorB = other->GetLocalPoint(ToB2(WorldConnectedAnchor()));
    // The angle is a world direction at this moment, turned into the chassis frame so the axis
    // then rotates with it. 90 degrees gives (0, 1), straight up.
    d.localAxisA = own->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
    d.enableMotor = useMotor_;
    d.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    if (suspension_.frequency > 0.0f) {
        b2LinearStiffness(d.stiffness, d.damping, suspension_.frequency, suspension_.dampingRatio, own,
                          other);
    } else {
        // No spring: the wheel is held on its anchor.
        d.enableLimit = true;
        d.lowerTranslation = d.upperTranslation = 0.0f;
    }
    d.collideConnected = enableCollision_;
    return world.CreateJoint(&d);
}

}  // namespace engine
