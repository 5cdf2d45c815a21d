/*
 * Holds the settings of a spring that drags one body to a world point, and turns them into a Box2D
 * mouse joint. The anchor and target setters keep non-finite values out and mark the joint;
 * CreateJoint builds it from scratch, while UpdateJoint pushes the settings into the existing one.
 * Both derive the spring from frequency and damping ratio.
 */
#include "engine/physics2d/TargetJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void TargetJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    v.Field("anchor", anchor_);
    v.Field("target", target_);
    v.Field("autoConfigureTarget", autoConfigureTarget_);
    v.Field("maxForce", maxForce_);
    v.Field("dampingRatio", dampingRatio_);
    v.Field("frequency", frequency_);
    // Loaded data skips the setters, so bad values are replaced here: a frequency of -2 becomes 0,
    // a NaN becomes 5.
    if (!IsFinite(anchor_)) anchor_ = Vector2(0.0f);
    if (!IsFinite(target_)) target_ = Vector2(0.0f);
    maxForce_ = joint_build::AtLeast(maxForce_, 0.0f, 10000.0f);
    dampingRatio_ = joint_build::AtLeast(dampingRatio_, 0.0f, 1.0f);
    frequency_ = joint_build::AtLeast(frequency_, 0.0f, 5.0f);
}

void TargetJoint2D::SetAnchor(const Vector2& a) {
    if (!IsFinite(a)) {
        Log::Error("TargetJoint2D: anchor must be finite");
        return;
    }
    anchor_ = a;
    MarkReconfigure();
}

void TargetJoint2D::SetTarget(const Vector2& t) {
    if (!IsFinite(t)) {
        Log::Error("TargetJoint2D: target must be finite");
        return;
    }
    target_ = t;
    // An explicit target ends automatic placement, or a later CreateJoint with configure set would
    // overwrite it with the anchor's position.
    autoConfigureTarget_ = false;
    MarkJointDirty();
}

void TargetJoint2D::SetAutoConfigureTarget(bool on) {
    autoConfigureTarget_ = on;
    MarkReconfigure();
}

void TargetJoint2D::SetMaxForce(float f) {
    SetSetting(maxForce_, f, "maxForce", false);
}

void TargetJoint2D::SetDampingRatio(float r) {
    SetSetting(dampingRatio_, r, "dampingRatio", false);
}

void TargetJoint2D::SetFrequency(float f) {
    SetSetting(frequency_, f, "frequency", false);
}

bool TargetJoint2D::UpdateJoint() {
    auto* j = static_cast<b2MouseJoint*>(joint());
    j->SetTarget(ToB2(target_));
    j->SetMaxForce(maxForce_);
    float stiffness = 0.0f, damping = 0.0f;
    // Stiffness and damping depend on the bodies' masses, so they are derived again on each
    // update.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
    return true;
}

b2Joint* TargetJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* ground, bool configure) {
    b2Body* worldBody = ground;  // the target is a world point
    const Vector3 wa3 = transform()->TransformPoint(Vector3(anchor_, 0.0f));
    const Vector2 wa(wa3.x, wa3.y);
    if (configure && autoConfigureTarget_) target_ = wa;
    b2MouseJointDef d;
    d.bodyA = worldBody;
    d.bodyB = own;
    d.target = ToB2(wa);  // Box2D anchors the body where the target starts
    d.maxForce = maxForce_;
    b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, worldBody, own);
    auto* j = static_cast<b2MouseJoint*>(world.CreateJoint(&d));
    // The body is held where d.target was, so the real target is set only now. With the anchor at
    // (2, 0) and the target at (5, 0), the spring starts stretched by 3.
    j->SetTarget(ToB2(target_));
    return j;
}

}  // namespace engine
