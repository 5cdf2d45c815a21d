/*
 * Resists relative sliding and turning of two bodies through a Box2D friction joint with capped
 * force and torque. Changed caps are pushed into the live joint by UpdateJoint, so the joint is
 * rebuilt only when something it cannot change in place differs.
 */
#include "engine/physics2d/FrictionJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void FrictionJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    v.Field("maxForce", maxForce_);
    v.Field("maxTorque", maxTorque_);
    maxForce_ = joint_build::AtLeast(maxForce_, 0.0f, 1.0f);
    maxTorque_ = joint_build::AtLeast(maxTorque_, 0.0f, 1.0f);
}

void FrictionJoint2D::SetMaxForce(float f) {
    SetSetting(maxForce_, f, "maxForce", false);
}

void FrictionJoint2D::SetMaxTorque(float t) {
    SetSetting(maxTorque_, t, "maxTorque", false);
}

// Called from Joint2D::Sync with a live joint and no reconfigure pending, so joint() needs no null
// check.
bool FrictionJoint2D::UpdateJoint() {
    auto* j = static_cast<b2FrictionJoint*>(joint());
    j->SetMaxForce(maxForce_);
    j->SetMaxTorque(maxTorque_);
    // Box2D fixes collideConnected at creation; a mismatch returns false, which makes Sync destroy
    // and recreate the joint.
    return !(enableCollision_ != j->GetCollideConnected());
}

b2Joint* FrictionJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    // Must run before the anchors are read below, since it may rewrite connectedAnchor_.
    if (configure) ConfigureConnectedAnchor();
    b2FrictionJointDef d;
    d.bodyA = own;
    d.bodyB = other;
    d.localAnchorA = own->GetLocalPoint(ToB2(WorldAnchor()));
    d.localAnchorB = other->GetLocalPoint(ToB2(WorldConnectedAnchor()));
    d.maxForce = maxForce_;
    d.maxTorque = maxTorque_;
    d.collideConnected = enableCollision_;
    return world.CreateJoint(&d);
}

}  // namespace engine
