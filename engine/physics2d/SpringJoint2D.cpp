/*
 * Builds a Box2D distance joint that acts as a spring, or as a rigid rod when the frequency is 0.
 */
#include "engine/physics2d/SpringJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void SpringJoint2D::Fields(FieldVisitor& v) {
    AnchoredJoint2D::Fields(v);
    DistanceFields(v);
    v.Field("dampingRatio", dampingRatio_);
    v.Field("frequency", frequency_);
    dampingRatio_ = joint_build::AtLeast(dampingRatio_, 0.0f, 0.0f);
    frequency_ = joint_build::AtLeast(frequency_, 0.0f, 1.0f);
}

void SpringJoint2D::SetDampingRatio(float r) {
    SetSetting(dampingRatio_, r, "dampingRatio", false);
}

void SpringJoint2D::SetFrequency(float f) {
    SetSetting(frequency_, f, "frequency", false);
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    b2DistanceJointDef d;
    // Runs before the branches below, which replace the length limits for either case.
    FillDistanceDef(d, own, other, configure);
    if (frequency_ > 0.0f) {
        // A spring between free limits.
        d.minLength = 0.0f;
        d.maxLength = b2_maxFloat;
        // Turns hertz and damping ratio into stiffness and damping using the masses of both
        // bodies, so the result reflects their masses at creation.
        b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
    } else {
        // Frequency 0: as stiff as a rod.
        d.minLength = d.maxLength = distance_;
    }
    return world.CreateJoint(&d);
}

}  // namespace engine
