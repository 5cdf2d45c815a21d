/*
 * Runs the Box2D world behind the 2D physics and carries data between it and the components. A
 * step pushes transforms, shapes, masses and joints into the world, advances it, copies poses
 * back, removes overloaded joints and then delivers contact messages. Box2D's contact callbacks
 * only update a table of touching collider pairs; messages are made from that table later, when
 * the world is no longer locked. The static functions work on the same state through the runtime.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/core/ContactNotice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Physics2DState.h"

namespace engine {

Vector2 FramePositionOf(const Transform* t) {
    const Vector3 p = t->position();
    return {p.x, p.y};
}

// Takes the heading of the rotated X axis in the XY plane, so a 90 degree turn about Z gives (0,
// 1) and pi / 2. The result lies in -pi..pi.
float FrameAngleOf(const Transform* t) {
    const Vector3 r = t->rotation() * Vector3(1, 0, 0);
    return std::atan2(r.y, r.x);
}

// Returns null when the system does not exist, which lets components tear down late;
// Physics2D::Get is for callers that need it present.
Physics2D::State* FindPhysicsState() {
    auto* p = Runtime::Get().FindSystem<Physics2D>();
    return p ? &p->state() : nullptr;
}

// ---- state ----

Physics2D::State::State() : world(b2Vec2(0.0f, -9.81f)) {
    // One row per layer, one bit per other layer: at first each layer collides with all 32.
    collisionMatrix.fill(0xFFFFFFFFu);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    // A static body without fixtures, used as the second body of joints that have no connected
    // body.
    b2BodyDef def;
    def.type = b2_staticBody;
    ground = world.CreateBody(&def);
}

Physics2D::State::~State() {
    // Components that outlive the world forget their Box2D objects.
    for (Rigidbody2D* rb : bodies) rb->body_ = nullptr;
    for (Collider2D* c : colliders) {
        c->fixtures_.clear();
        c->attachedTo_ = nullptr;
        c->ownBody_ = nullptr;
    }
    for (Joint2D* j : joints) {
        j->joint_ = nullptr;
    }
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

Collider2D* Physics2D::State::ColliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Falls back to layer 0 without an object or with an index out of range, which keeps the array
// index and shift in ShouldCollide within 0..31.
int Physics2D::State::LayerOf(const Collider2D* c) {
    const int layer = c && c->gameObject() ? c->gameObject()->layer() : 0;
    return (layer >= 0 && layer < 32) ? layer : 0;
}

bool Physics2D::State::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return false;
    // Layers 4 and 5 test bit 5 of row 4. One row is enough because IgnoreLayerCollision writes
    // both.
    return (collisionMatrix[LayerOf(ca)] >> LayerOf(cb)) & 1u;
}

// Counts touching fixture pairs per collider pair, since a collider can own several fixtures. A
// collider landing on two of its shapes reaches a count of 2 but yields a single Enter.
void Physics2D::State::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // Ordering by instance ID gives a pair one key whichever way Box2D reports its fixtures.
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    Pair& p = pairs[{a->GetInstanceID(), b->GetInstanceID()}];
    // A freshly inserted entry has no colliders yet. The weak pointers later tell whether they
    // still exist.
    if (!p.a) {
        p.a = a;
        p.b = b;
        p.wa = a->weak_from_this();
        p.wb = b->weak_from_this();
    }
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (p.count == 0) {
        // Velocities before the solver resolves the impact.
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        Vector2 rel = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
        // The velocity was taken as fixture B's body minus fixture A's. If the swap above reversed
        // the roles, the sign flips so it stays b minus a.
        if (ColliderOf(contact->GetFixtureA()) != a) rel = -rel;
        p.impactVelocity = rel;
    }
    ++p.count;
}

void Physics2D::State::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    auto it = pairs.find({a->GetInstanceID(), b->GetInstanceID()});
    // The entry is kept at count 0 so that DeliverContacts can still send the Exit. It may also be
    // missing, if DeliverExitsFor has already erased it.
    if (it != pairs.end() && it->second.count > 0) --it->second.count;
}

// Box2D calls this when destroying a body takes its joints along, but not for an explicit
// DestroyJoint. The component must drop its pointer here or it would dangle.
void Physics2D::State::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->ForgetJoint();
}

void Physics2D::State::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        std::erase(c->fixtures_, fixture);
        if (c->fixtures_.empty()) c->attachedTo_ = nullptr;
        // The collider has lost a shape it did not remove itself, so it is marked for rebuilding.
        c->shapeDirty_ = true;
    }
}

void Physics2D::State::RefilterAll() {
    for (Collider2D* c : colliders)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// The order matters: poses come first, then fixtures, then masses, which depend on the fixtures,
// and last joints, which need existing bodies at their current poses.
void Physics2D::State::Sync() {
    // Box2D forbids creating or destroying objects while it steps, so a sync requested from a
    // callback does nothing.
    if (inStep) return;
    // Iterates over a copy, so that a change to the list during the calls cannot invalidate the
    // loop.
    auto bodiesNow = bodies;
    for (Rigidbody2D* rb : bodiesNow) rb->PushPoseIfMoved();
    auto collidersNow = colliders;
    for (Collider2D* c : collidersNow) c->Sync();
    for (Rigidbody2D* rb : bodies)
        if (rb->massDirty_) rb->ApplyMass();
    auto jointsNow = joints;
    for (Joint2D* j : jointsNow) j->Sync();
}

void Physics2D::State::Step(float dt) {
    Sync();
    // Frozen axes: Box2D has no per-axis lock, so the frozen coordinate is
    // held across the step.
    for (Rigidbody2D* rb : bodies) {
        if (!rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
        const bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (!fx && !fy) continue;
        // Remembered after Sync, so a position newly set through the transform becomes the held
        // one.
        rb->frozenPosition_ = FromB2(rb->body_->GetPosition());
        b2Vec2 v = rb->body_->GetLinearVelocity();
        if (fx) v.x = 0.0f;
        if (fy) v.y = 0.0f;
        rb->body_->SetLinearVelocity(v);
    }
    // Marks the span in which the world is locked; Sync checks it.
    inStep = true;
    world.Step(dt, 8, 3);
    inStep = false;
    for (Rigidbody2D* rb : bodies) {
        if (!rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
        const bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (!fx && !fy) continue;
        // Contacts and gravity may still have moved a frozen axis. A body held at y = 2 that
        // slipped to 1.996 returns to 2 and loses the velocity it gained; the free axis keeps its
        // result.
        b2Vec2 p = rb->body_->GetPosition();
        b2Vec2 v = rb->body_->GetLinearVelocity();
        if (fx) {
            p.x = rb->frozenPosition_.x;
            v.x = 0.0f;
        }
        if (fy) {
            p.y = rb->frozenPosition_.y;
            v.y = 0.0f;
        }
        rb->body_->SetTransform(p, rb->body_->GetAngle());
        rb->body_->SetLinearVelocity(v);
    }
    auto bodiesNow = bodies;
    // Runs after the frozen axes are restored, so transforms receive the held coordinates.
    for (Rigidbody2D* rb : bodiesNow) rb->PullPose();

    // Joints past their break force go (their components are removed).
    const float invDt = dt > 0.0f ? 1.0f / dt : 0.0f;
    auto jointsNow = joints;
    for (Joint2D* j : jointsNow) {
        if (j->CheckBreak(invDt)) {
            // The Box2D joint goes at once, without depending on when the component itself is torn
            // down.
            j->DestroyJoint();
            GameObject::Destroy(j);
        }
    }
    // Comes last, so handlers see the new poses and may change the world.
    DeliverContacts();
}

namespace {

// A snapshot of one pair's news, independent of the pair table, which handlers may alter while
// events are being sent.
struct ContactEvent {
    ContactPhase phase;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    std::weak_ptr<Object> wa, wb;
    Vector2 impactVelocity{0.0f};  // b minus a, for Enter
};

// Builds the collision as seen by self: the plain fields describe the other party and the "other"
// fields the receiver. An Exit asks for no contact points, as the shapes have parted.
Collision2D MakeCollision(Collider2D* self, Collider2D* other, bool withContacts, const Vector2* impact) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = self->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    const Vector2 vo = col.rigidbody ? col.rigidbody->velocity() : Vector2(0.0f);
    const Vector2 vs = col.otherRigidbody ? col.otherRigidbody->velocity() : Vector2(0.0f);
    // On Enter the stored impact velocity is used, because the solver has already changed the
    // bodies' velocities. Otherwise it is the current velocity, other minus self.
    col.relativeVelocity = impact ? *impact : vo - vs;
    if (!withContacts) return col;
    for (b2Fixture* f : self->fixtures()) {
        // The contact list belongs to the body and covers its other fixtures too, so contacts are
        // filtered by this fixture and then by the other collider.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (!c->IsTouching()) continue;
            const bool selfIsA = c->GetFixtureA() == f;
            if (!selfIsA && c->GetFixtureB() != f) continue;
            if (Physics2D::State::ColliderOf(selfIsA ? c->GetFixtureB() : c->GetFixtureA()) != other)
                continue;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            // The world manifold's arrays have a fixed size; the valid count is in the local
            // manifold.
            const int n = c->GetManifold()->pointCount;
            // Box2D's normal runs from A to B; ours from the other collider
            // towards the receiver.
            const Vector2 normal = selfIsA ? -FromB2(wm.normal) : FromB2(wm.normal);
            for (int i = 0; i < n; ++i) {
                ContactPoint2D p;
                p.point = FromB2(wm.points[i]);
                p.normal = normal;
                p.separation = wm.separations[i];
                p.collider = other;
                p.otherCollider = self;
                col.contacts.push_back(p);
            }
        }
    }
    return col;
}

void Dispatch(const ContactEvent& e) {
    // The locks keep both colliders' memory alive through both notifications, even if the first
    // handler destroys one. If either is already gone, neither side is told.
    auto sa = e.wa.lock();
    auto sb = e.wb.lock();
    if (!sa || !sb) return;
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? e.a : e.b;
        Collider2D* other = side == 0 ? e.b : e.a;
        if (e.trigger) {
            NotifyContact(self, e.phase, &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                          &Component::OnTriggerExit2D, other);
        } else {
            // Stored as b minus a, which is other minus self for a; b gets the negation.
            const Vector2 impact = side == 0 ? e.impactVelocity : -e.impactVelocity;
            NotifyContactWith(self, e.phase, &Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                              &Component::OnCollisionExit2D, [&] {
                                  return MakeCollision(self, other, e.phase != ContactPhase::Exit,
                                                       e.phase == ContactPhase::Enter ? &impact : nullptr);
                              });
        }
    }
}

}  // namespace

// Turns the pair table into events. A pair touching for two steps and then parting gives Enter,
// Stay, Exit and is erased. Events are collected before dispatch because a handler may lead to
// changes in the table, which would upset the iteration.
void Physics2D::State::DeliverContacts() {
    std::vector<ContactEvent> events;
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& p = it->second;
        if (p.wa.expired() || p.wb.expired()) {
            it = pairs.erase(it);
            continue;
        }
        if (p.count > 0) {
            events.push_back({p.entered ? ContactPhase::Stay : ContactPhase::Enter, p.trigger, p.a, p.b, p.wa,
                              p.wb, p.impactVelocity});
            p.entered = true;
            ++it;
        } else {
            // A pair that began and ended within one step was never announced, so it leaves
            // silently.
            if (p.entered) events.push_back({ContactPhase::Exit, p.trigger, p.a, p.b, p.wa, p.wb});
            it = pairs.erase(it);
        }
    }
    for (const auto& e : events) Dispatch(e);
}

// Ends the contacts of one collider immediately. Its pairs are erased before dispatch, so a later
// EndContact finds nothing and no second Exit follows.
void Physics2D::State::DeliverExitsFor(Collider2D* c) {
    std::vector<ContactEvent> events;
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& p = it->second;
        if (p.a != c && p.b != c) {
            ++it;
            continue;
        }
        if (p.entered && !p.wa.expired() && !p.wb.expired())
            events.push_back({ContactPhase::Exit, p.trigger, p.a, p.b, p.wa, p.wb});
        it = pairs.erase(it);
    }
    for (const auto& e : events) Dispatch(e);
}

// ---- system ----

Physics2D::Physics2D() : state_(std::make_unique<State>()) {}
Physics2D::~Physics2D() = default;

void Physics2D::OnPhysicsStep(float dt) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    state_->Step(dt);
}

Physics2D& Physics2D::Get() {
    return Runtime::Get().GetSystem<Physics2D>();
}

Vector2 Physics2D::gravity() {
    return FromB2(Get().state_->world.GetGravity());
}

void Physics2D::SetGravity(const Vector2& g) {
    if (!IsFinite(g)) {
        Log::Error("Physics2D: gravity must be finite");
        return;
    }
    auto& s = *Get().state_;
    s.world.SetGravity(ToB2(g));
    // Box2D does not move sleeping bodies, so a resting one would ignore the new gravity until
    // something woke it.
    for (Rigidbody2D* rb : s.bodies)
        if (rb->body_) rb->body_->SetAwake(true);
}

bool Physics2D::queriesHitTriggers() {
    return Get().state_->queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool on) {
    Get().state_->queriesHitTriggers = on;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::Errorf("Physics2D.IgnoreLayerCollision: layers {} and {} must be in 0..31", layer1, layer2);
        return;
    }
    auto& m = Get().state_->collisionMatrix;
    if (ignore) {
        // Both rows change to keep the matrix symmetric: layers 4 and 5 clear bit 5 of row 4 and
        // bit 4 of row 5. For equal layers both lines touch the same bit.
        m[layer1] &= ~(1u << layer2);
        m[layer2] &= ~(1u << layer1);
    } else {
        m[layer1] |= 1u << layer2;
        m[layer2] |= 1u << layer1;
    }
    // Existing contacts were accepted under the old matrix and need to be filtered again.
    Get().state_->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return ((Get().state_->collisionMatrix[layer1] >> layer2) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (layer < 0 || layer >= 32) return 0;
    // A full row of 32 set bits comes out as -1 in the signed result.
    return static_cast<int>(Get().state_->collisionMatrix[layer]);
}

std::vector<Joint2D*> Physics2D::GetJoints() {
    std::vector<Joint2D*> out;
    for (Joint2D* j : Get().state_->joints)
        if (!j->IsDestroying() && j->gameObject() && j->gameObject()->activeInHierarchy()) out.push_back(j);
    return out;
}

std::vector<Joint2D*> Physics2D::GetJointsConnectedTo(const Rigidbody2D* body) {
    std::vector<Joint2D*> out;
    // Without this return, null would match the joints that are attached to the world.
    if (!body) return out;
    for (Joint2D* j : GetJoints())
        if (j->connectedBody() == body) out.push_back(j);
    return out;
}

// Applies pending component changes without waiting for the next step; during a step it has no
// effect.
void Physics2D::SyncTransforms() {
    Get().state_->Sync();
}

}  // namespace engine
