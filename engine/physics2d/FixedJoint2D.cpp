/*
 * Welds two bodies with a Box2D weld joint that holds the anchors together and keeps a stored
 * relative angle. The setters only mark the joint dirty; as UpdateJoint is not overridden here, a
 * changed setting leads to a rebuild through CreateJoint at the next sync.
 */
#include "engine/physics2d/FixedJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void FixedJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    v.Field("dampingRatio", dampingRatio_);
    v.Field("frequency", frequency_);
    dampingRatio_ = joint_build::AtLeast(dampingRatio_, 0.0f, 0.0f);
    frequency_ = joint_build::AtLeast(frequency_, 0.0f, 0.0f);
}

void FixedJoint2D::SetDampingRatio(float r) {
    if (!joint_build::CheckSetting(r, "FixedJoint2D", "dampingRatio", false)) return;
    dampingRatio_ = r;
    MarkJointDirty();
}

void FixedJoint2D::SetFrequency(float f) {
    if (!joint_build::CheckSetting(f, "FixedJoint2D", "frequency", false)) return;
    frequency_ = f;
    MarkJointDirty();
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    // The pose is captured only on a reconfigure. A rebuild after, say, a frequency change reuses
    // the stored angle, so the weld does not adopt drift present at that moment.
    if (configure) {
        ConfigureConnectedAnchor();
        // Box2D measures the reference as body B minus body A, and B is the connected body here.
        referenceAngle_ = (other->GetAngle() - own->GetAngle()) * Mathf::Rad2Deg;
    }
    b2WeldJointDef d;
    d.bodyA = own;
    d.bodyB = other;
    d.localAnchorA = own->GetLocalPoint(ToB2(WorldAnchor()));
    d.localAnchorB = other->GetLocalPoint(ToB2(WorldConnectedAnchor()));
    d.referenceAngle = referenceAngle_ * Mathf::Deg2Rad;
    d.collideConnected = enableCollision_;
    // At frequency 0 the definition keeps zero stiffness and damping, which Box2D solves as a
    // rigid weld; dampingRatio then has no effect.
    if (frequency_ > 0.0f) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
    return world.CreateJoint(&d);
}

}  // namespace engine
