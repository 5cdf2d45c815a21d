/*
 * Joins two bodies at a shared pivot through a Box2D revolute joint, converting between the
 * engine's degrees and Box2D's radians at the boundary. Motor and limit changes are applied to the
 * live joint where possible, and CreateJoint writes the same settings into a fresh definition
 * otherwise.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

// Box2D's body A is the connected body (or the world) and body B this
// joint's own body, so angles and the motor turn the own body.

void HingeJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    MotorAndLimitFields(v);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    // Before the first sync, or while disabled, there is no Box2D joint and the reading is 0.
    return j ? j->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::GetMotorTorque(float timeStep) const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    // Box2D wants the inverse step: 0.02 s becomes 50. A zero, negative or NaN step yields 0
    // instead of a division.
    return j && timeStep > 0.0f ? j->GetMotorTorque(1.0f / timeStep) : 0.0f;
}

bool HingeJoint2D::UpdateJoint() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    // Checked before anything is pushed, because collideConnected cannot change on a live joint
    // and a rebuild applies the rest anyway.
    if (j->GetCollideConnected() != enableCollision_) return false;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    // The ordered accessors matter: Box2D asserts lower <= upper, while limits_ may hold them
    // either way round.
    j->SetLimits(lowerLimit() * Mathf::Deg2Rad, upperLimit() * Mathf::Deg2Rad);
    return true;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    if (configure) {
        ConfigureConnectedAnchor();
        // Own minus connected, matching B minus A. With the own body at 90 degrees and the other
        // at 30, the reference is 60 and the joint angle starts at 0.
        referenceAngle_ = (own->GetAngle() - other->GetAngle()) * Mathf::Rad2Deg;
    }
    b2RevoluteJointDef d;
    d.bodyA = other;
    d.bodyB = own;
    d.localAnchorA = other->GetLocalPoint(ToB2(WorldConnectedAnchor()));
    d.localAnchorB = own->GetLocalPoint(ToB2(WorldAnchor()));
    d.referenceAngle = referenceAngle_ * Mathf::Deg2Rad;
    d.enableMotor = useMotor_;
    d.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    d.enableLimit = useLimits_;
    d.lowerAngle = lowerLimit() * Mathf::Deg2Rad;
    d.upperAngle = upperLimit() * Mathf::Deg2Rad;
    d.collideConnected = enableCollision_;
    return world.CreateJoint(&d);
}

}  // namespace engine
