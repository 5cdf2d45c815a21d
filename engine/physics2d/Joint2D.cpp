/*
 * Manages the life of a Box2D joint on behalf of a component and resolves its anchors. Setters and
 * lifecycle events merely raise flags or destroy the joint; Sync later compares the flags and
 * bodies with the live joint and decides whether to keep, update or rebuild it. The dirty flag
 * alone allows an in-place update, while the reconfigure flag forces a rebuild that recomputes
 * automatic settings. Joints are listed in the shared physics state from Awake to OnDestroy.
 */
#include "engine/physics2d/Joint2D.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/JointBuild.h"
#include "engine/physics2d/internal/Physics2DState.h"

namespace engine {

Joint2D::Joint2D() = default;
Joint2D::~Joint2D() = default;

void Joint2D::Fields(FieldVisitor& v) {
    v.Field("connectedBody", connectedBody_);
    v.Field("enableCollision", enableCollision_);
    v.Field("breakForce", breakForce_);
    v.Field("breakTorque", breakTorque_);
    // NaN fails every ordered comparison, so it needs its own test. Infinity stands for a joint
    // that cannot break.
    if (std::isnan(breakForce_) || breakForce_ < 0.0f) breakForce_ = std::numeric_limits<float>::infinity();
    if (std::isnan(breakTorque_) || breakTorque_ < 0.0f)
        breakTorque_ = std::numeric_limits<float>::infinity();
    MarkReconfigure();
}

void Joint2D::Awake() {
    // A joint needs a body on its object.
    if (!GetComponent<Rigidbody2D>()) gameObject()->AddComponent<Rigidbody2D>();
    auto& s = Physics2D::Get().state();
    // The search keeps a repeated Awake from listing the joint twice, which would sync it twice
    // per step.
    if (std::find(s.joints.begin(), s.joints.end(), this) == s.joints.end()) s.joints.push_back(this);
}

void Joint2D::OnEnable() {
    MarkReconfigure();
}

void Joint2D::OnDisable() {
    DestroyJoint();
}

void Joint2D::OnDestroy() {
    DestroyJoint();
    // The physics system can already be gone during shutdown, so it is looked up without being
    // required.
    if (auto* s = FindPhysicsState()) std::erase(s->joints, this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

Rigidbody2D* Joint2D::connectedBody() const {
    return connectedBody_.get();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = Handle<Rigidbody2D>(body);
    MarkReconfigure();
}

void Joint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    MarkJointDirty();
}

bool Joint2D::SetSetting(float& setting, float value, const char* field, bool allowNegative) {
    if (!joint_build::CheckSetting(value, TypeName(), field, allowNegative)) return false;
    setting = value;
    MarkJointDirty();
    return true;
}

void Joint2D::SetBreakForce(float f) {
    if (std::isnan(f) || f < 0.0f) {
        Log::Errorf("{} on \"{}\": breakForce must not be negative", TypeName(), name());
        return;
    }
    // No dirty mark is needed, since CheckBreak reads the limit afresh after each step. Infinity
    // is accepted.
    breakForce_ = f;
}

void Joint2D::SetBreakTorque(float t) {
    if (std::isnan(t) || t < 0.0f) {
        Log::Errorf("{} on \"{}\": breakTorque must not be negative", TypeName(), name());
        return;
    }
    breakTorque_ = t;
}

Vector2 Joint2D::reactionForce() const {
    const float dt = Time::fixedDeltaTime();
    // Box2D stores impulses and scales them by the inverse step to get a force, hence 1 / dt.
    return joint_ && dt > 0.0f ? FromB2(joint_->GetReactionForce(1.0f / dt)) : Vector2(0.0f);
}

float Joint2D::reactionTorque() const {
    const float dt = Time::fixedDeltaTime();
    return joint_ && dt > 0.0f ? joint_->GetReactionTorque(1.0f / dt) : 0.0f;
}

Vector2 Joint2D::FramePosition(const Transform* t) {
    return FramePositionOf(t);
}
float Joint2D::FrameAngle(const Transform* t) {
    return FrameAngleOf(t);
}

// Undoes the frame's translation, then its rotation by turning through the negated angle. For a
// frame at (1, 0) turned 90 degrees, the world point (1, 2) gives d = (0, 2) and the result (2,
// 0).
Vector2 Joint2D::ToFrame(const Transform* t, const Vector2& world) {
    const Vector2 d = world - FramePositionOf(t);
    const float a = -FrameAngleOf(t);
    return {std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y};
}

// Brings the Box2D joint in line with the component. It runs after bodies and colliders have
// synced, so the body pointers and poses read here are current.
void Joint2D::Sync() {
    auto* s = FindPhysicsState();
    if (!s) return;
    if (!isActiveAndEnabled()) {
        DestroyJoint();
        return;
    }
    Rigidbody2D* own = attachedRigidbody();
    Rigidbody2D* other = UsesConnectedBody() ? connectedBody_.get() : nullptr;
    b2Body* a = own ? own->body() : nullptr;
    b2Body* b = other ? other->body() : s->ground;
    if (own && other == own) {
        // DestroyJoint may raise the dirty flag, so it is cleared afterwards; the error is then
        // logged once per change and not at each sync.
        if (jointDirty_)
            Log::Errorf("{} on \"{}\": a joint cannot connect a body to itself", TypeName(), name());
        DestroyJoint();
        jointDirty_ = false;
        return;
    }
    // A body that does not exist yet leaves the flags raised, so the joint is made by a later sync
    // once both are there.
    if (!a || !b) {
        DestroyJoint();
        return;
    }
    // The cached bodies are compared by address only. A different body invalidates the anchors'
    // derivation, so the automatic settings are recomputed too.
    if (joint_ && (jointOwn_ != a || jointOther_ != b)) {
        DestroyJoint();
        reconfigure_ = true;
    }
    if (joint_ && jointDirty_) {
        // UpdateJoint is skipped when reconfiguring, because anchors and reference angles are
        // worked out in CreateJoint.
        if (!reconfigure_ && UpdateJoint()) {
            jointDirty_ = false;
            return;
        }
        DestroyJoint();
    }
    if (joint_) return;
    joint_ = CreateJoint(s->world, a, b, reconfigure_);
    jointDirty_ = false;
    reconfigure_ = false;
    if (!joint_) return;
    // The back pointer lets SayGoodbye find this component when Box2D destroys the joint along
    // with a body.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    jointOwn_ = a;
    jointOther_ = b;
}

void Joint2D::DestroyJoint() {
    if (!joint_) return;
    b2Joint* j = joint_;
    // Cleared before the call into Box2D, so the component never holds a freed joint. The dirty
    // flag makes a later Sync build a new one.
    joint_ = nullptr;
    jointDirty_ = true;
    if (auto* s = FindPhysicsState()) s->world.DestroyJoint(j);
}

bool Joint2D::CheckBreak(float invDt) {
    if (!joint_ || invDt <= 0.0f) return false;
    // An infinite limit skips the reaction query. The comparison is strict, so a force exactly at
    // the limit holds.
    if (std::isfinite(breakForce_) && joint_->GetReactionForce(invDt).Length() > breakForce_) return true;
    if (std::isfinite(breakTorque_) && std::fabs(joint_->GetReactionTorque(invDt)) > breakTorque_)
        return true;
    return false;
}

// ---- anchored joints ----

void AnchoredJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    v.Field("anchor", anchor_);
    v.Field("connectedAnchor", connectedAnchor_);
    v.Field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    if (!IsFinite(anchor_)) anchor_ = Vector2(0.0f);
    if (!IsFinite(connectedAnchor_)) connectedAnchor_ = Vector2(0.0f);
}

void AnchoredJoint2D::SetAnchor(const Vector2& a) {
    if (!IsFinite(a)) {
        Log::Errorf("{} on \"{}\": anchor must be finite", TypeName(), name());
        return;
    }
    anchor_ = a;
    // The connected anchor is derived from this one in automatic mode, so a plain dirty mark would
    // leave it stale.
    MarkReconfigure();
}

void AnchoredJoint2D::SetConnectedAnchor(const Vector2& a) {
    if (!IsFinite(a)) {
        Log::Errorf("{} on \"{}\": connectedAnchor must be finite", TypeName(), name());
        return;
    }
    connectedAnchor_ = a;
    // An explicit anchor ends automatic mode; otherwise the next reconfigure would overwrite it.
    autoConfigureConnectedAnchor_ = false;
    MarkJointDirty();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    MarkReconfigure();
}

Vector2 AnchoredJoint2D::WorldAnchor() const {
    const Vector3 p = transform()->TransformPoint(Vector3(anchor_, 0.0f));
    return {p.x, p.y};
}

Vector2 AnchoredJoint2D::WorldConnectedAnchor() const {
    if (Rigidbody2D* other = connectedBody()) {
        const Vector3 p = other->transform()->TransformPoint(Vector3(connectedAnchor_, 0.0f));
        return {p.x, p.y};
    }
    // Without a connected body the stored value already is a world point.
    return connectedAnchor_;
}

// Expresses the own anchor's current world position in the other side's space, so the joint starts
// without a pull. With the anchor at world (3, 1) and an unrotated, unscaled body at (1, 1), the
// result is (2, 0); with no body it is (3, 1).
void AnchoredJoint2D::ConfigureConnectedAnchor() {
    if (!autoConfigureConnectedAnchor_) return;
    const Vector2 w = WorldAnchor();
    if (Rigidbody2D* other = connectedBody()) {
        const Vector3 local = other->transform()->InverseTransformPoint(Vector3(w, 0.0f));
        connectedAnchor_ = {local.x, local.y};
    } else {
        connectedAnchor_ = w;
    }
}

}  // namespace engine
