/*
 * Keeps a collider's Bullet shape and its place in the world in step with its settings and
 * transform. Setters raise shapeDirty_; Sync does the work later, rebuilding the shape and then
 * choosing between two homes. A solid collider under a body becomes part of that body's compound,
 * and others get a collision object of their own. body_ and ownInWorld_ record which home is in
 * use, and LeaveWorld undoes both.
 */
#include "engine/physics3d/Collider.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {

namespace {
// The nearest enabled body on the object or a parent.
Rigidbody* BodyAbove(Transform* t) {
    // A Rigidbody without a Bullet body is passed over and the climb goes on.
    for (; t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->body()) return rb;
    return nullptr;
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
    constexpr float eps = 1e-5f;
    // The absolute dot product treats q and -q as the same rotation; the tolerance allows a turn
    // of about half a degree.
    return (a.getOrigin() - b.getOrigin()).length2() <= eps * eps &&
           std::fabs(a.getRotation().dot(b.getRotation())) >= 1.0f - eps;
}
}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Fields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger_);
    v.Field("center", center_);
    if (!IsFinite(center_)) {
        Log::Errorf("{} on \"{}\": center must be finite", TypeName(), name());
        center_ = Vector3(0.0f);
    }
    shapeDirty_ = true;
}

void Collider::OnEnable() {
    auto& s = Physics::Get().state();
    if (std::find(s.colliders.begin(), s.colliders.end(), this) == s.colliders.end())
        s.colliders.push_back(this);
    shapeDirty_ = true;
}

void Collider::OnDisable() {
    auto* s = FindPhysics3DState();
    if (!s) return;
    LeaveWorld();
    std::erase(s->colliders, this);
    s->DeliverExitsFor(this);
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // Collision flags are set only when the own object is made, so a switch has to force a
    // rebuild.
    shapeDirty_ = true;
}

void Collider::SetCenter(const Vector3& c) {
    if (!IsFinite(c)) {
        Log::Errorf("{} on \"{}\": center must be finite", TypeName(), name());
        return;
    }
    center_ = c;
    shapeDirty_ = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    return body_ ? body_ : triggerBody_;
}

void Collider::DetachFromBody() {
    // The body's compound still lists this shape, so it has to be rebuilt without it.
    if (body_) body_->MarkShapeDirty();
    body_ = nullptr;
}

void Collider::LeaveWorld() {
    DetachFromBody();
    auto* s = FindPhysics3DState();
    if (ownInWorld_ && s) s->world.removeCollisionObject(ownObject_.get());
    ownInWorld_ = false;
}

void Collider::Sync() {
    auto* s = FindPhysics3DState();
    if (!s || !gameObject()) return;
    Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    if (shapeDirty_ || scale != keptScale_) {
        // The world and ownObject_ hold raw pointers, so the object leaves the world and is
        // destroyed before its shape is replaced.
        LeaveWorld();
        ownObject_.reset();
        shape_ = BuildShape(glm::abs(scale));
        if (shape_) shape_->setUserPointer(this);
        keptScale_ = scale;
        shapeDirty_ = false;
    }
    if (!shape_) return;
    Rigidbody* rb = BodyAbove(t);
    // The shape uses the absolute scale but the offset keeps its sign: center (1, 0, 0) at scale
    // (-2, 1, 1) lands at (-2, 0, 0), mirrored.
    const btTransform pose = PoseOf(t->position(), t->rotation()) *
                             btTransform(btQuaternion::getIdentity(), ToBt(center_ * scale));

    if (!isTrigger_ && rb) {
        // A part of the body's compound, placed in the body's frame.
        triggerBody_ = nullptr;
        if (ownInWorld_) s->world.removeCollisionObject(ownObject_.get());
        ownInWorld_ = false;
        const btTransform inBody = rb->body()->getWorldTransform().inverse() * pose;
        if (body_ != rb) {
            DetachFromBody();
            body_ = rb;
            rb->MarkShapeDirty();
        } else if (!NearlyEqual(inBody, PoseOf(keptPosition_, keptRotation_))) {
            rb->MarkShapeDirty();
        }
        keptPosition_ = FromBt(inBody.getOrigin());
        keptRotation_ = FromBt(inBody.getRotation());
        return;
    }

    // Its own object: static, or a trigger following its transform.
    DetachFromBody();
    triggerBody_ = isTrigger_ ? rb : nullptr;
    if (!ownObject_) {
        ownObject_ = std::make_unique<btCollisionObject>();
        ownObject_->setCollisionShape(shape_.get());
        ownObject_->setUserIndex(static_cast<int>(Owner::Collider));
        ownObject_->setUserPointer(this);
        if (isTrigger_) {
            ownObject_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Bullet skips pairs in which neither object is active; staying awake lets a trigger
            // meet sleeping bodies.
            ownObject_->setActivationState(DISABLE_DEACTIVATION);
        } else {
            ownObject_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        }
        ownObject_->setWorldTransform(pose);
    } else if (!NearlyEqual(ownObject_->getWorldTransform(), pose)) {
        ownObject_->setWorldTransform(pose);
        // Refreshes the broadphase bounds, so queries before the next step see the new place.
        if (ownInWorld_) s->world.updateSingleAabb(ownObject_.get());
    }
    if (!ownInWorld_) {
        const int g = isTrigger_ ? group::Trigger : group::Static;
        // A trigger under a body also looks for static colliders; two triggers don't meet.
        const int mask = isTrigger_ ? (group::Dynamic | group::Kinematic | (rb ? group::Static : 0))
                                    : (group::Dynamic | group::Trigger);
        s->world.addCollisionObject(ownObject_.get(), g, mask);
        ownInWorld_ = true;
    }
}

}  // namespace engine
