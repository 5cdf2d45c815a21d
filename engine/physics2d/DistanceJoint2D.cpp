#include "engine/physics2d/DistanceJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {


void DistanceJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    v.Field("distance", distance_);
    v.Field("autoConfigureDistance", autoConfigureDistance_);
    v.Field("maxDistanceOnly", maxDistanceOnly_);
    distance_ = joint_build::AtLeast(distance_, 0.005f, 1.0f);
}

void DistanceJoint2D::SetDistance(float d) {
    if (!joint_build::CheckSetting(d, "DistanceJoint2D", "distance", false)) return;
    distance_ = std::max(d, 0.005f);
    autoConfigureDistance_ = false;
    MarkJointDirty();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool on) {
    autoConfigureDistance_ = on;
    MarkReconfigure();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    MarkJointDirty();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    if (configure) ConfigureConnectedAnchor();
    const Vector2 wa = WorldAnchor(), wb = WorldConnectedAnchor();
    if (configure && autoConfigureDistance_) distance_ = std::max(glm::length(wa - wb), 0.005f);
    b2DistanceJointDef d;
    d.bodyA = own;
    d.bodyB = other;
    d.localAnchorA = own->GetLocalPoint(ToB2(wa));
    d.localAnchorB = other->GetLocalPoint(ToB2(wb));
    d.length = distance_;
    d.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    d.maxLength = distance_;
    d.collideConnected = enableCollision_;
    return world.CreateJoint(&d);
}

}  // namespace engine
