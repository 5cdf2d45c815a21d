/*
 * Keeps the settings of a Box2D motor joint and carries them to the physics world. The setters
 * check and store a value, then mark the joint; UpdateJoint writes the stored values onto a live
 * joint, while CreateJoint builds a new one from them. Angles are stored in degrees and become
 * radians only where they are handed to Box2D.
 */
#include "engine/physics2d/RelativeJoint2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

void RelativeJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    v.Field("maxForce", maxForce_);
    v.Field("maxTorque", maxTorque_);
    v.Field("correctionScale", correctionScale_);
    v.Field("autoConfigureOffset", autoConfigureOffset_);
    v.Field("linearOffset", linearOffset_);
    v.Field("angularOffset", angularOffset_);
    maxForce_ = joint_build::AtLeast(maxForce_, 0.0f, 10000.0f);
    maxTorque_ = joint_build::AtLeast(maxTorque_, 0.0f, 10000.0f);
    // Ends within 0 to 1, the range Box2D asserts for a motor joint's correction factor.
    correctionScale_ = std::clamp(joint_build::AtLeast(correctionScale_, 0.0f, 0.3f), 0.0f, 1.0f);
    if (!IsFinite(linearOffset_)) linearOffset_ = Vector2(0.0f);
    if (!std::isfinite(angularOffset_)) angularOffset_ = 0.0f;
}

void RelativeJoint2D::SetMaxForce(float f) {
    SetSetting(maxForce_, f, "maxForce", false);
}

void RelativeJoint2D::SetMaxTorque(float t) {
    SetSetting(maxTorque_, t, "maxTorque", false);
}

void RelativeJoint2D::SetCorrectionScale(float s) {
    if (!joint_build::CheckSetting(s, "RelativeJoint2D", "correctionScale", false)) return;
    // Values above 1 are capped rather than refused: 2.5 is stored as 1.
    correctionScale_ = std::min(s, 1.0f);
    MarkJointDirty();
}

void RelativeJoint2D::SetAutoConfigureOffset(bool on) {
    autoConfigureOffset_ = on;
    // The offsets are measured only in a configuring CreateJoint, so a plain dirty mark would not
    // refresh them.
    MarkReconfigure();
}

void RelativeJoint2D::SetLinearOffset(const Vector2& o) {
    if (!IsFinite(o)) {
        Log::Error("RelativeJoint2D: linearOffset must be finite");
        return;
    }
    linearOffset_ = o;
    // An explicit offset ends auto-configuration; otherwise the next configuring build would
    // overwrite it.
    autoConfigureOffset_ = false;
    MarkJointDirty();
}

void RelativeJoint2D::SetAngularOffset(float degrees) {
    if (!joint_build::CheckSetting(degrees, "RelativeJoint2D", "angularOffset")) return;
    angularOffset_ = degrees;
    autoConfigureOffset_ = false;
    MarkJointDirty();
}

bool RelativeJoint2D::UpdateJoint() {
    auto* j = static_cast<b2MotorJoint*>(joint());
    // Box2D fixes collideConnected at creation, so a change cannot be applied here and false is
    // returned.
    if (j->GetCollideConnected() != enableCollision_) return false;
    j->SetMaxForce(maxForce_);
    j->SetMaxTorque(maxTorque_);
    j->SetCorrectionFactor(correctionScale_);
    j->SetLinearOffset(ToB2(linearOffset_));
    j->SetAngularOffset(angularOffset_ * Mathf::Deg2Rad);
    return true;
}

b2Joint* RelativeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) {
    if (configure && autoConfigureOffset_) {
        // Takes the current pose as the target: with the own body unrotated at (1, 0) and the
        // other at (3, 2), the offset is (2, 2).
        linearOffset_ = FromB2(own->GetLocalPoint(other->GetPosition()));
        angularOffset_ = (other->GetAngle() - own->GetAngle()) * Mathf::Rad2Deg;
    }
    b2MotorJointDef d;
    d.bodyA = own;
    d.bodyB = other;
    d.linearOffset = ToB2(linearOffset_);
    d.angularOffset = angularOffset_ * Mathf::Deg2Rad;
    d.maxForce = maxForce_;
    d.maxTorque = maxTorque_;
    d.correctionFactor = correctionScale_;
    d.collideConnected = enableCollision_;
    return world.CreateJoint(&d);
}

}  // namespace engine
