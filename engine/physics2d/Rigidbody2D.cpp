/*
 * Ties a component to a Box2D body that exists only while the component is simulated and a physics
 * state is present. Settings live in the fields, so they survive the body being destroyed and made
 * again; setters store first and then pass the value on if there is a body. PushPoseIfMoved
 * carries transform changes to the body and PullPose carries simulated motion back, both comparing
 * against the kept poses of the last sync. Mass changes are only flagged, and ApplyMass works them
 * out later from the attached colliders.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/internal/Physics2DState.h"

namespace engine {

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Logs and returns false for NaN or infinity; the setters then return early and keep their old
// value.
bool CheckFinite(float v, const char* what) {
    if (std::isfinite(v)) return true;
    Log::Errorf("Rigidbody2D: {} must be finite", what);
    return false;
}
bool CheckFinite(const Vector2& v, const char* what) {
    if (IsFinite(v)) return true;
    Log::Errorf("Rigidbody2D: {} must be finite", what);
    return false;
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Fields(FieldVisitor& v) {
    // Passes an enum through its int slot. An out-of-range result is logged and both slot and enum
    // keep the earlier value: a bodyType of 7 against a maximum of 2 leaves the type as it was.
    // The check relies on the enum values running from 0 to maxValue without gaps.
    auto enumField = [&](int slot, const char* key, auto& e, int maxValue) {
        enumFields_[slot] = static_cast<int>(e);
        v.Field(key, enumFields_[slot]);
        if (enumFields_[slot] < 0 || enumFields_[slot] > maxValue) {
            Log::Errorf("Rigidbody2D on \"{}\": {} {} is out of range", name(), key, enumFields_[slot]);
            enumFields_[slot] = static_cast<int>(e);
        }
        e = static_cast<std::remove_reference_t<decltype(e)>>(enumFields_[slot]);
    };
    enumField(0, "bodyType", bodyType_, 2);
    v.Field("simulated", simulated_);
    v.Field("mass", mass_);
    v.Field("useAutoMass", useAutoMass_);
    v.Field("drag", drag_);
    v.Field("angularDrag", angularDrag_);
    v.Field("gravityScale", gravityScale_);
    v.Field("velocity", velocity_);
    v.Field("angularVelocity", angularVelocity_);
    enumField(1, "constraints", constraints_, 7);
    enumField(2, "collisionDetectionMode", collisionDetectionMode_, 1);
    enumField(3, "interpolation", interpolation_, 2);
    enumField(4, "sleepMode", sleepMode_, 2);
    v.Field("sharedMaterial", sharedMaterial_);
    // Loaded values may be anything: keep them sound.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) mass_ = 1.0f;
    if (!std::isfinite(drag_) || drag_ < 0.0f) drag_ = 0.0f;
    // Falls back to the field's default of 0.05, not to 0 as drag does.
    if (!std::isfinite(angularDrag_) || angularDrag_ < 0.0f) angularDrag_ = 0.05f;
    if (!std::isfinite(gravityScale_)) gravityScale_ = 1.0f;
    if (!IsFinite(velocity_)) velocity_ = Vector2(0.0f);
    if (!std::isfinite(angularVelocity_)) angularVelocity_ = 0.0f;
    if (body_) ApplySettings();
}

void Rigidbody2D::OnEnable() {
    auto& s = Physics2D::Get().state();
    // Listed even when not simulated, and the search keeps a repeated enable from listing it
    // twice.
    if (std::find(s.bodies.begin(), s.bodies.end(), this) == s.bodies.end()) s.bodies.push_back(this);
    if (simulated_) CreateBody();
}

void Rigidbody2D::OnDisable() {
    // The body goes first, while this component is still in the list.
    DestroyBody();
    if (auto* s = FindPhysicsState()) std::erase(s->bodies, this);
}

// Builds the body from the stored fields and the transform's current pose. Calling it with a body
// already present, or without a physics state, does nothing.
void Rigidbody2D::CreateBody() {
    if (body_) return;
    auto* s = FindPhysicsState();
    if (!s) return;
    Transform* t = transform();
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = engine::ToB2(FramePositionOf(t));
    def.angle = FrameAngleOf(t);
    def.linearVelocity = engine::ToB2(velocity_);
    // Box2D works in radians; the component's angular velocity is in degrees per second.
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.bullet = collisionDetectionMode_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    // Creation is the one place where StartAsleep has an effect; ApplySettings looks only at
    // NeverSleep.
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    // Lets code that holds only the b2Body find its way back to this component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = s->world.CreateBody(&def);
    // Records both sides as they stand now, so the next push or pull sees no movement. The body's
    // values are read back from Box2D because PullPose compares them exactly.
    keptPosition_ = t->position();
    keptRotation_ = t->rotation();
    keptBodyPosition_ = FromB2(body_->GetPosition());
    keptBodyAngle_ = body_->GetAngle();
    // The new body has no fixtures yet, so its mass has to wait for ApplyMass.
    massDirty_ = true;
    // Joints elsewhere that hold this body are made again with it.
    for (Joint2D* j : s->joints)
        if (j->connectedBody() == this || j->gameObject() == gameObject()) j->MarkReconfigure();
}

// Saves the velocities before the body goes, so that a body made later, for example after
// simulated is switched off and on, continues with the same motion.
void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    auto* s = FindPhysicsState();
    // Without a state there is no world to destroy the body in, so only the pointer is dropped.
    if (!s) {
        body_ = nullptr;
        return;
    }
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;
    b2Body* b = body_;
    // Cleared before the destroy call, so component code reached from the destruction listener
    // already sees no body.
    body_ = nullptr;
    // Box2D takes the fixtures and joints with the body; the destruction
    // listener tells their components.
    s->world.DestroyBody(b);
    for (Joint2D* j : s->joints)
        if (j->connectedBody() == this) j->MarkReconfigure();
}

// Copies the stored settings to a live body. Type and fixed rotation are written only on a change,
// because Box2D then recomputes the mass from the fixtures and loses a mass set by ApplyMass;
// massDirty_ asks for it to be set again.
void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    if (body_->GetType() != ToB2(bodyType_)) {
        body_->SetType(ToB2(bodyType_));
        massDirty_ = true;
    }
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetGravityScale(gravityScale_);
    if (body_->IsFixedRotation() != freezeRotation()) {
        body_->SetFixedRotation(freezeRotation());
        massDirty_ = true;
    }
    body_->SetBullet(collisionDetectionMode_ == CollisionDetectionMode2D::Continuous);
    // Disallowing sleep also wakes a sleeping body in Box2D.
    body_->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
}

// Sets the body's mass either from collider densities or to the fixed mass_. For a fixed mass each
// fixture first gets density 1, so the shapes' areas decide the centre and the inertia, and the
// result is then scaled to the wanted total.
void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    if (!body_) return;
    for (Collider2D* c : GetAttachedColliders())
        for (b2Fixture* f : c->fixtures()) f->SetDensity(useAutoMass_ ? c->density() : 1.0f);
    // SetDensity alone does not change the body's mass; this call sums the fixtures again.
    body_->ResetMassData();
    // Static and kinematic bodies have no mass to set, and auto mass is already complete here.
    if (useAutoMass_ || body_->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body_->GetMassData(&md);
    // A loaded mass may be positive but below the floor that SetMass applies.
    const float m = std::max(mass_, 1e-4f);
    if (md.mass > 0.0f) {
        // Needs the old md.mass, so it comes before the assignment. Areas 1 and 3 give mass 4; for
        // a wanted mass of 2 the inertia is halved and the centre stays.
        md.I *= m / md.mass;  // inertia about the body origin scales with mass
        md.mass = m;
    } else {
        // The fixtures gave no mass, so there is nothing to scale. With zero inertia the body can
        // be pushed but torque does not turn it.
        md.mass = m;
        md.center.SetZero();
        md.I = 0.0f;
    }
    body_->SetMassData(&md);
}

// Moves the body to the transform if the transform changed since the last sync, and makes a
// missing body when simulated is on. A freshly made body already has the current pose, so the
// comparison then ends the call.
void Rigidbody2D::PushPoseIfMoved() {
    if (!body_) {
        if (simulated_) CreateBody();
        if (!body_) return;
    }
    Transform* t = transform();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    // Exact comparison works because the kept values were read from the transform itself. A change
    // in z alone also passes, which keeps keptPosition_.z current for PullPose.
    if (p == keptPosition_ && q == keptRotation_) return;
    body_->SetTransform(engine::ToB2(Vector2(p.x, p.y)), FrameAngleOf(t));
    // SetTransform does not wake a body, so a sleeping one would otherwise stay hanging at its new
    // place.
    body_->SetAwake(true);
    keptPosition_ = p;
    keptRotation_ = q;
    keptBodyPosition_ = FromB2(body_->GetPosition());
    keptBodyAngle_ = body_->GetAngle();
}

// Moves the transform to where the simulation took the body. Static bodies are skipped, as the
// simulation does not move them, and an unmoved body leaves the transform untouched.
void Rigidbody2D::PullPose() {
    if (!body_ || body_->GetType() == b2_staticBody) return;
    const Vector2 bp = FromB2(body_->GetPosition());
    const float angle = body_->GetAngle();
    if (bp == keptBodyPosition_ && angle == keptBodyAngle_) return;
    Transform* t = transform();
    // The body has no z, so the depth comes from the last sync.
    if (bp != keptBodyPosition_) t->SetPosition(Vector3(bp.x, bp.y, keptPosition_.z));
    if (angle != keptBodyAngle_) {
        // Turn about z by the body's change, keeping any tilt about x or y.
        const Quaternion dq = glm::angleAxis(angle - keptBodyAngle_, Vector3(0, 0, 1));
        // A body that went from 0.5 to 0.7 radians turns the kept rotation by 0.2 about world z.
        t->SetRotation(dq * keptRotation_);
    }
    // Read back rather than copied from the values just set, so rounding inside the transform does
    // not look like a move to the next push.
    keptPosition_ = t->position();
    keptRotation_ = t->rotation();
    keptBodyPosition_ = bp;
    keptBodyAngle_ = angle;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    bodyType_ = t;
    ApplySettings();
}

// Switching on builds a body only if the component is enabled and its object active; otherwise
// OnEnable does it later.
void Rigidbody2D::SetSimulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    if (!on)
        DestroyBody();
    else if (enabled() && gameObject() && gameObject()->activeInHierarchy())
        CreateBody();
}

// A fixed mass is returned as stored, even without a body. Auto mass exists only on a body, so it
// reads 0 without one, and body_ is tested again after the sync.
float Rigidbody2D::mass() const {
    if (!useAutoMass_) return mass_;
    if (!body_) return 0.0f;
    Physics2D::SyncTransforms();
    return body_ ? body_->GetMass() : 0.0f;
}

void Rigidbody2D::SetMass(float m) {
    if (!CheckFinite(m, "mass")) return;
    // Zero and negative values are refused, while tiny positive ones are raised to 0.0001. The
    // body takes the new mass when ApplyMass next runs.
    if (!(m > 0.0f)) {
        Log::Errorf("Rigidbody2D: mass must be positive (got {})", m);
        return;
    }
    mass_ = std::max(m, 1e-4f);
    massDirty_ = true;
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    useAutoMass_ = on;
    massDirty_ = true;
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0.0f;
    Physics2D::SyncTransforms();
    return body_ ? body_->GetInertia() : 0.0f;
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (!body_) return Vector2(0.0f);
    Physics2D::SyncTransforms();
    return body_ ? FromB2(body_->GetLocalCenter()) : Vector2(0.0f);
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return position();
    Physics2D::SyncTransforms();
    return body_ ? FromB2(body_->GetWorldCenter()) : position();
}

void Rigidbody2D::SetDrag(float d) {
    if (!CheckFinite(d, "drag")) return;
    // Negative drag becomes 0 without a message; only non-finite values are refused.
    drag_ = std::max(d, 0.0f);
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float d) {
    if (!CheckFinite(d, "angularDrag")) return;
    angularDrag_ = std::max(d, 0.0f);
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float s) {
    if (!CheckFinite(s, "gravityScale")) return;
    gravityScale_ = s;
    ApplySettings();
    // A sleeping body would not react to the new gravity until something else woke it.
    if (body_) body_->SetAwake(true);
}

// While a body exists it holds the true velocity and velocity_ may be out of date; the field
// counts only when there is no body.
Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(const Vector2& v) {
    if (!CheckFinite(v, "velocity")) return;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!CheckFinite(degreesPerSecond, "angularVelocity")) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    // Keeps the three defined flag bits: 12 becomes 4, which is FreezeRotation.
    constraints_ = static_cast<RigidbodyConstraints2D>(static_cast<int>(c) & 7);
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    int c = static_cast<int>(constraints_);
    // Changes only the rotation bit: 3 becomes 7 when on, and 7 becomes 3 when off.
    c = on ? (c | 4) : (c & ~4);
    SetConstraints(static_cast<RigidbodyConstraints2D>(c));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D m) {
    collisionDetectionMode_ = m;
    ApplySettings();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D m) {
    sleepMode_ = m;
    ApplySettings();
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    sharedMaterial_ = std::move(m);
}

Vector2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return transform() ? FramePositionOf(transform()) : Vector2(0.0f);
}

// Writes the transform, keeping its z, and then pushes that pose to the body at once, so both
// sides agree before the next step.
void Rigidbody2D::SetPosition(const Vector2& p) {
    if (!CheckFinite(p, "position")) return;
    Transform* t = transform();
    const Vector3 cur = t->position();
    t->SetPosition(Vector3(p.x, p.y, cur.z));
    if (body_) PushPoseIfMoved();
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return transform() ? FrameAngleOf(transform()) * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!CheckFinite(degrees, "rotation")) return;
    Transform* t = transform();
    // Turns by the difference instead of setting an angle, which keeps any tilt about x or y: from
    // 30 to 90 degrees is a turn of 60 about world z.
    const float delta = degrees * Mathf::Deg2Rad - FrameAngleOf(t);
    t->SetRotation(glm::angleAxis(delta, Vector3(0, 0, 1)) * t->rotation());
    if (body_) PushPoseIfMoved();
}

bool Rigidbody2D::IsSleeping() const {
    return body_ ? !body_->IsAwake() : false;
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Does nothing without a body; the force is not stored for later. An impulse changes the velocity
// at once, a force acts over the next step, and both wake the body.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!CheckFinite(force, "force") || !body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
    else
        body_->ApplyForceToCenter(engine::ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(const Vector2& localForce, ForceMode2D mode) {
    if (!CheckFinite(localForce, "force") || !body_) return;
    // Rotates the force into world space, without any translation: on a body turned by 90 degrees,
    // (1, 0) becomes (0, 1).
    AddForce(FromB2(body_->GetWorldVector(engine::ToB2(localForce))), mode);
}

// A line of force that misses the centre of mass also spins the body.
void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& worldPoint, ForceMode2D mode) {
    if (!CheckFinite(force, "force") || !CheckFinite(worldPoint, "position") || !body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(engine::ToB2(force), engine::ToB2(worldPoint), true);
    else
        body_->ApplyForce(engine::ToB2(force), engine::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!CheckFinite(torque, "torque") || !body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

Vector2 Rigidbody2D::GetPoint(const Vector2& worldPoint) const {
    if (!body_) return worldPoint - position();
    return FromB2(body_->GetLocalPoint(engine::ToB2(worldPoint)));
}

Vector2 Rigidbody2D::GetRelativePoint(const Vector2& localPoint) const {
    if (!body_) return localPoint + position();
    return FromB2(body_->GetWorldPoint(engine::ToB2(localPoint)));
}

// Adds the part that comes from spin: at 2 radians per second, a point 3 units from the centre of
// mass gains a speed of 6. Without a body only the stored linear velocity is returned.
Vector2 Rigidbody2D::GetPointVelocity(const Vector2& worldPoint) const {
    if (!body_) return velocity_;
    return FromB2(body_->GetLinearVelocityFromWorldPoint(engine::ToB2(worldPoint)));
}

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
    std::vector<Collider2D*> out;
    auto* s = FindPhysicsState();
    if (!s) return out;
    // Walks every registered collider, so the cost grows with the whole scene. Colliders without
    // fixtures are left out, and ApplyMass relies on this list.
    for (Collider2D* c : s->colliders)
        if (c->attachedRb_ == this && !c->fixtures_.empty()) out.push_back(c);
    return out;
}

std::vector<Joint2D*> Rigidbody2D::GetAttachedJoints() const {
    // Finds joints on this object only; one elsewhere that merely connects to this body is not
    // included.
    return gameObject() ? gameObject()->GetComponents<Joint2D>() : std::vector<Joint2D*>{};
}

}  // namespace engine
