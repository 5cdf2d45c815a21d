#include "engine/physics2d/SpringJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {


void SpringJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    v.Field("distance", distance_);
    v.Field("autoConfigureDistance", autoConfigureDistance_);
    v.Field("dampingRatio", dampingRatio_);
    v.Field("frequency", frequency_);
    distance_ = joint_build::AtLeast(distance_, 0.005f, 1.0f);
    dampingRatio_ = joint_build::AtLeast(dampingRatio_, 0.0f, 0.0f);
    frequency_ = joint_build::AtLeast(frequency_, 0.0f, 1.0f);
}

void SpringJoint2D::SetDistance(float d) {
    if (!joint_build::CheckSetting(d, "SpringJoint2D", "distance", false)) return;
    distance_ = std::max(d, 0.005f);
    autoConfigureDistance_ = false;
    MarkJointDirty();
}

void SpringJoint2D::SetAutoConfigureDistance(bool on) {
    autoConfigureDistance_ = on;
    MarkReconfigure();
}

void SpringJoint2D::SetDampingRatio(float r) {
    if (!joint_build::CheckSetting(r, "SpringJoint2D", "dampingRatio", false)) return;
    dampingRatio_ = r;
    MarkJointDirty();
}

void SpringJoint2D::SetFrequency(float f) {
    if (!joint_build::CheckSetting(f, "SpringJoint2D", "frequency", false)) return;
    frequency_ = f;
    MarkJointDirty();
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    if (configure) ConfigureConnectedAnchor();
    const Vector2 wa = WorldAnchor(), wb = WorldConnectedAnchor();
    if (configure && autoConfigureDistance_) distance_ = std::max(glm::length(wa - wb), 0.005f);
    b2DistanceJointDef d;
    d.bodyA = own;
    d.bodyB = other;
    d.localAnchorA = own->GetLocalPoint(ToB2(wa));
    d.localAnchorB = other->GetLocalPoint(ToB2(wb));
    d.length = distance_;
    d.collideConnected = enableCollision_;
    if (frequency_ > 0.0f) {
        // A spring between free limits.
        d.minLength = 0.0f;
        d.maxLength = b2_maxFloat;
        b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
    } else {
        // Frequency 0: as stiff as a rod.
        d.minLength = d.maxLength = distance_;
    }
    return world.CreateJoint(&d);
}

}  // namespace engine
