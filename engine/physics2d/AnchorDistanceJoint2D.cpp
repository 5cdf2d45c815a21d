/*
 * Holds the distance setting shared by joints that keep two anchors apart, and writes it with the
 * anchors into a Box2D joint definition. The setters store a value and mark the joint;
 * FillDistanceDef later reads the result and may first measure the distance anew.
 */
#include "engine/physics2d/AnchorDistanceJoint2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

namespace {
constexpr float kMinDistance = 0.005f;
}

void AnchorDistanceJoint2D::SetDistance(float d) {
    if (!joint_build::CheckSetting(d, TypeName(), "distance", false)) return;
    distance_ = std::max(d, kMinDistance);
    // Without this, a later configuring build would measure over the distance just set.
    autoConfigureDistance_ = false;
    MarkJointDirty();
}

void AnchorDistanceJoint2D::SetAutoConfigureDistance(bool on) {
    autoConfigureDistance_ = on;
    MarkReconfigure();
}

void AnchorDistanceJoint2D::DistanceFields(FieldVisitor& v) {
    v.Field("distance", distance_);
    v.Field("autoConfigureDistance", autoConfigureDistance_);
    distance_ = joint_build::AtLeast(distance_, kMinDistance, 1.0f);
}

void AnchorDistanceJoint2D::FillDistanceDef(b2DistanceJointDef& d, b2Body* own, b2Body* other,
                                            bool configure) {
    // This must precede reading the world anchors, because the distance is measured between their
    // settled positions.
    if (configure) ConfigureConnectedAnchor();
    const Vector2 wa = WorldAnchor(), wb = WorldConnectedAnchor();
    if (configure && autoConfigureDistance_) distance_ = std::max(glm::length(wa - wb), kMinDistance);
    d.bodyA = own;
    d.bodyB = other;
    d.localAnchorA = own->GetLocalPoint(ToB2(wa));
    d.localAnchorB = other->GetLocalPoint(ToB2(wb));
    d.length = distance_;
    d.collideConnected = enableCollision_;
}

}  // namespace engine
