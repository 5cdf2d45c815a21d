/*
 * Keeps a Bullet body in step with a component's settings, its transform and the colliders
 * assigned to it. Enabling creates the Bullet body outside the world; RebuildShape then gathers
 * the colliders into a compound, applies the settings and adds the body. PushPoseIfMoved carries
 * transform moves to Bullet and PullPose carries simulated poses back, and both use the kept pose
 * to tell a real move from their own writes. Settings made while there is no Bullet body stay in
 * the fields until one is built.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {

namespace {
bool CheckFinite(const Vector3& v, const char* what) {
    if (IsFinite(v)) return true;
    Log::Errorf("Rigidbody: {} must be finite", what);
    return false;
}

// Gives 0 for a frozen axis and 1 for a free one, so FreezePositionY alone yields (1, 0, 1).
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f};
}
}  // namespace

Rigidbody::Rigidbody() = default;

// Defined here because the header only forward-declares the Bullet types, and unique_ptr needs
// them complete to delete them.
Rigidbody::~Rigidbody() = default;

void Rigidbody::Fields(FieldVisitor& v) {
    v.Field("mass", mass_);
    v.Field("useGravity", useGravity_);
    v.Field("isKinematic", isKinematic_);
    v.Field("velocity", velocity_);
    v.Field("angularVelocity", angularVelocity_);
    // The visitor works on an int, so the enum is copied out before the visit and back after it.
    // This lets one function serve both reading and writing.
    constraintsField_ = static_cast<int>(constraints_);
    v.Field("constraints", constraintsField_);
    if ((constraintsField_ & ~static_cast<int>(RigidbodyConstraints::FreezeAll)) != 0) {
        Log::Errorf("Rigidbody on \"{}\": constraints {} has unknown flags", name(), constraintsField_);
        // Keeps the known bits and drops the rest: 132 (128 + 4) becomes 4, which is
        // FreezePositionY.
        constraintsField_ &= static_cast<int>(RigidbodyConstraints::FreezeAll);
    }
    constraints_ = static_cast<RigidbodyConstraints>(constraintsField_);
    // Loaded values may be anything: keep them sound.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) mass_ = 1.0f;
    if (!IsFinite(velocity_)) velocity_ = Vector3(0.0f);
    if (!IsFinite(angularVelocity_)) angularVelocity_ = Vector3(0.0f);
    // The rebuild this asks for runs ApplySettings, which brings the loaded mass, gravity and
    // constraints to the body.
    shapeDirty_ = true;
}

void Rigidbody::OnEnable() {
    auto& s = Physics::Get().state();
    if (std::find(s.bodies.begin(), s.bodies.end(), this) == s.bodies.end()) s.bodies.push_back(this);
    CreateBody();
}

void Rigidbody::OnDisable() {
    DestroyBody();
    // Looks the state up without creating it, unlike Physics::Get, and there may be none left to
    // unregister from.
    auto* s = FindPhysics3DState();
    if (!s) return;
    std::erase(s->bodies, this);
    // Its colliders become static (or free triggers) at the next sync.
    for (Collider* c : s->colliders) {
        if (c->body_ == this) c->body_ = nullptr;
        if (c->triggerBody_ == this) c->triggerBody_ = nullptr;
    }
}

void Rigidbody::CreateBody() {
    if (body_) return;
    Transform* t = transform();
    // A placeholder shape until RebuildShape finds colliders. The inertia also stays zero until
    // ApplySettings computes it.
    empty_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, empty_.get());
    info.m_startWorldTransform = PoseOf(t->position(), t->rotation());
    info.m_angularDamping = 0.05f;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserIndex(static_cast<int>(Owner::Body));
    body_->setUserPointer(this);
    body_->setLinearVelocity(ToBt(velocity_));
    body_->setAngularVelocity(ToBt(angularVelocity_));
    // Recording the starting pose keeps the next PushPoseIfMoved from seeing a move that never
    // happened.
    keptPosition_ = t->position();
    keptRotation_ = t->rotation();
    shapeDirty_ = true;
}

void Rigidbody::DestroyBody() {
    if (!body_) return;
    // Saves the simulated velocities before the body goes, so that CreateBody can restore them
    // when the component is enabled again.
    velocity_ = FromBt(body_->getLinearVelocity());
    angularVelocity_ = FromBt(body_->getAngularVelocity());
    if (auto* s = FindPhysics3DState(); s && inWorld_) s->world.removeRigidBody(body_.get());
    inWorld_ = false;
    // The body goes first because it points at one of the two shapes released after it.
    body_.reset();
    compound_.reset();
    empty_.reset();
}

void Rigidbody::MarkShapeDirty() {
    shapeDirty_ = true;
    // The compound may hold a shape that is about to go.
    if (auto* s = FindPhysics3DState(); s && inWorld_) s->world.removeRigidBody(body_.get());
    inWorld_ = false;
}

void Rigidbody::RebuildShape() {
    shapeDirty_ = false;
    auto* s = FindPhysics3DState();
    if (!s || !body_) return;
    if (inWorld_) s->world.removeRigidBody(body_.get());
    inWorld_ = false;
    compound_ = std::make_unique<btCompoundShape>();
    // Child poses are measured from the body's Bullet pose, so a moved transform must be pushed
    // before this runs. With no rotation, a body at (5, 0, 0) and a collider at (6, 2, 0) give a
    // child at (1, 2, 0).
    const btTransform toBody = body_->getWorldTransform().inverse();
    for (Collider* c : s->colliders) {
        if (c->body_ != this || !c->shape_) continue;
        Transform* ct = c->transform();
        // The centre is scaled by hand because poses carry no scale: a centre of (0, 1, 0) at
        // scale 2 lies 2 units along the collider's own y axis.
        const btTransform pose = PoseOf(ct->position(), ct->rotation()) *
                                 btTransform(btQuaternion::getIdentity(), ToBt(c->center_ * c->keptScale_));
        compound_->addChildShape(toBody * pose, c->shape_.get());
    }
    btCollisionShape* shape =
        compound_->getNumChildShapes() > 0 ? static_cast<btCollisionShape*>(compound_.get()) : empty_.get();
    body_->setCollisionShape(shape);
    // Must follow setCollisionShape, since the inertia comes from the shape, and precede
    // addRigidBody, which reads the flags set here.
    ApplySettings();
    const int g = isKinematic_ ? group::Kinematic : group::Dynamic;
    // A kinematic body meets only dynamic bodies and triggers (1 | 8 = 9); a dynamic one meets
    // every group.
    const int mask = isKinematic_ ? group::Dynamic | group::Trigger : -1;
    s->world.addRigidBody(body_.get(), g, mask);
    inWorld_ = true;
}

void Rigidbody::ApplySettings() {
    auto* s = FindPhysics3DState();
    if (!body_ || !s) return;
    // Read before the flags change below, to detect a switch back to dynamic.
    const bool wasKinematic = body_->isKinematicObject();
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setActivationState(DISABLE_DEACTIVATION);
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = body_->getCollisionShape();
        // Only the compound is asked for inertia, because btEmptyShape does not support the call.
        // With zero inertia Bullet lets no torque turn the body.
        if (shape && shape->isCompound()) shape->calculateLocalInertia(mass_, inertia);
        body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(mass_, inertia);
        // DISABLE_DEACTIVATION ignores an ordinary state change, so it has to be forced off or the
        // body could never sleep again.
        if (wasKinematic) body_->forceActivationState(ACTIVE_TAG);
    }
    body_->updateInertiaTensor();
    // Without this flag addRigidBody would overwrite the body's own gravity with the world's,
    // undoing useGravity_.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(useGravity_ ? ToBt(s->gravity) : btVector3(0, 0, 0));
    using C = RigidbodyConstraints;
    const btVector3 linear = Factor(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    const btVector3 angular =
        Factor(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    // Bullet scales the solver's impulses only: frozen axes of the velocities
    // are cleared here and in the setters.
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
    body_->activate(true);
}

void Rigidbody::PushPoseIfMoved() {
    if (!body_) CreateBody();
    Transform* t = transform();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    if (p == keptPosition_ && q == keptRotation_) return;
    const btTransform pose = PoseOf(p, q);
    body_->setWorldTransform(pose);
    // Both poses are set so that Bullet takes this as a jump, not as motion from the old place.
    body_->setInterpolationWorldTransform(pose);
    body_->activate(true);
    keptPosition_ = p;
    keptRotation_ = q;
}

void Rigidbody::PullPose() {
    // A kinematic body is driven by its transform, so nothing is read back from it.
    if (!body_ || isKinematic_) return;
    const btTransform& pose = body_->getWorldTransform();
    const Vector3 p = FromBt(pose.getOrigin());
    const Quaternion q = FromBt(pose.getRotation());
    if (p == keptPosition_ && q == keptRotation_) return;
    Transform* t = transform();
    t->SetPosition(p);
    t->SetRotation(q);
    // Reads the pose back from the transform instead of keeping p and q. If storing it rounds the
    // values, the next PushPoseIfMoved would otherwise see a false move and wake the body.
    keptPosition_ = t->position();
    keptRotation_ = t->rotation();
}

void Rigidbody::SetMass(float m) {
    if (!std::isfinite(m) || !(m > 0.0f)) {
        Log::Errorf("Rigidbody on \"{}\": mass must be positive and finite (got {})", name(), m);
        return;
    }
    mass_ = m;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    MarkShapeDirty();  // re-added to the world in its new group
}

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!CheckFinite(v, "velocity")) return;
    velocity_ = v;
    if (!body_ || isKinematic_) return;
    // Frozen axes are cleared at once: with FreezePositionY, (3, 5, 0) becomes (3, 0, 0). A zero
    // velocity does not wake a sleeping body.
    body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
    if (v != Vector3(0.0f)) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!CheckFinite(w, "angular velocity")) return;
    angularVelocity_ = w;
    if (!body_ || isKinematic_) return;
    body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
    if (w != Vector3(0.0f)) body_->activate(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = static_cast<RigidbodyConstraints>(static_cast<int>(c) &
                                                     static_cast<int>(RigidbodyConstraints::FreezeAll));
    ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool on) {
    const int rot = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    const int c = static_cast<int>(constraints_);
    // Changes only the rotation bits (112): with FreezePositionY set, turning it on gives 4 | 112
    // = 116, and turning it off gives 4 again.
    SetConstraints(static_cast<RigidbodyConstraints>(on ? c | rot : c & ~rot));
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

}  // namespace engine
