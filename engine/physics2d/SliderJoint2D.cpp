/*
 * Builds and updates a Box2D prismatic joint from an axis angle, anchors, motor and limits.
 * Setters store a value and mark the joint; CreateJoint works out the axis and anchors, and
 * UpdateJoint refreshes only the motor and limits of a live joint.
 */
#include "engine/physics2d/SliderJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

// Box2D's body A is the connected body (or the world), body B the own body:
// the own body slides along the axis, and the translation and the motor
// move it.

void SliderJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    v.Field("autoConfigureAngle", autoConfigureAngle_);
    v.Field("angle", angle_);
    MotorAndLimitFields(v);
    if (!std::isfinite(angle_)) angle_ = 0.0f;
}

void SliderJoint2D::SetAutoConfigureAngle(bool on) {
    autoConfigureAngle_ = on;
    MarkReconfigure();
}

void SliderJoint2D::SetAngle(float degrees) {
    if (!joint_build::CheckSetting(degrees, "SliderJoint2D", "angle")) return;
    angle_ = degrees;
    // Otherwise the next configuring build would replace the given angle.
    autoConfigureAngle_ = false;
    MarkJointDirty();
}

// Reads 0 while no Box2D joint exists.
float SliderJoint2D::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    return j ? j->GetJointSpeed() : 0.0f;
}

bool SliderJoint2D::UpdateJoint() {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    // This flag cannot change on a live Box2D joint, so false is returned.
    if (j->GetCollideConnected() != enableCollision_) return false;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed);
    // The motor's torque field serves as a force limit here, since this joint moves along a line.
    j->SetMaxMotorForce(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(lowerLimit(), upperLimit());
    return true;
}

b2Joint* SliderJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    if (configure) {
        // Comes first, because the connected anchor is read below for the axis and for
        // localAnchorA.
        ConfigureConnectedAnchor();
        if (autoConfigureAngle_) {
            // Along the line from the connected body to the own anchor.
            const b2Vec2 from = connectedBody() ? other->GetPosition() : ToB2(WorldConnectedAnchor());
            const b2Vec2 d = ToB2(WorldAnchor()) - from;
            // Points closer than Box2D's slop give no reliable direction, so the old angle stays.
            // A difference of (0, 2) gives 90 degrees.
            if (d.Length() > b2_linearSlop) angle_ = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        }
    }
    const float a = angle_ * Mathf::Deg2Rad;
    b2PrismaticJointDef d;
    d.bodyA = other;
    d.bodyB = own;
    d.localAnchorA = other->GetLocalPoint(ToB2(WorldConnectedAnchor()));
    d.localAnchorB = own->GetLocalPoint(ToB2(WorldAnchor()));
    // The angle is measured in world space; storing the axis in the connected body's frame makes
    // it turn with that body.
    d.localAxisA = other->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
    // The joint locks relative rotation, so the present difference becomes the one it holds.
    d.referenceAngle = own->GetAngle() - other->GetAngle();
    d.enableMotor = useMotor_;
    d.motorSpeed = motor_.motorSpeed;
    d.maxMotorForce = motor_.maxMotorTorque;
    d.enableLimit = useLimits_;
    d.lowerTranslation = lowerLimit();
    d.upperTranslation = upperLimit();
    d.collideConnected = enableCollision_;
    return world.CreateJoint(&d);
}

}  // namespace engine
