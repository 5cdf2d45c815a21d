/*
 * Builds a Box2D distance joint that acts either as a rigid rod or, with maxDistanceOnly, as a
 * rope that may go slack.
 */
#include "engine/physics2d/DistanceJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void DistanceJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    DistanceFields(v);
    v.Field("maxDistanceOnly", maxDistanceOnly_);
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    MarkJointDirty();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    b2DistanceJointDef d;
    // Must run before the limits are set, as it may re-measure distance_.
    FillDistanceDef(d, own, other, configure);
    d.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    d.maxLength = distance_;
    return world.CreateJoint(&d);
}

}  // namespace engine
