/*
 * Runs the Bullet world and turns its contacts into callbacks. A step first syncs transforms and
 * shapes into Bullet, simulates, reads body poses back, and then collects and delivers contacts.
 * The pairs map outlives a step: comparing touching now with entered before decides between Enter,
 * Stay and Exit. The static functions of Physics reach the same state through the runtime's
 * system.
 */
#include "engine/physics3d/Physics.h"

#include <algorithm>

#include "engine/core/ContactNotice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/internal/PhysicsState.h"

namespace engine {

namespace {
// Points further apart than this are near, not touching.
constexpr float kContactOffset = 0.01f;
}  // namespace

Physics::State* FindPhysics3DState() {
    // May be null, unlike Physics::Get, so callers such as Collider::OnDisable must check.
    auto* p = Runtime::Get().FindSystem<Physics>();
    return p ? &p->state() : nullptr;
}

// ---- state ----

Physics::State::State() {
    world.setGravity(ToBt(gravity));
}

Physics::State::~State() {
    // Components that outlive the world take their objects out of it first.
    for (Rigidbody* rb : bodies)
        if (rb->inWorld_) {
            world.removeRigidBody(rb->body_.get());
            // Cleared so a component that outlives this state doesn't count itself as still in the
            // world.
            rb->inWorld_ = false;
        }
    for (Collider* c : colliders)
        if (c->ownInWorld_) {
            world.removeCollisionObject(c->ownObject_.get());
            c->ownInWorld_ = false;
        }
}

Collider* Physics::State::ColliderOf(const btCollisionObject* o, int child) {
    if (!o) return nullptr;
    switch (static_cast<Owner>(o->getUserIndex())) {
        case Owner::Collider:
            return static_cast<Collider*>(o->getUserPointer());
        case Owner::Body: {
            const btCollisionShape* shape = o->getCollisionShape();
            if (!shape || !shape->isCompound()) return nullptr;
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
            // child is the index Bullet stored in the contact point; a child shape carries its
            // collider as user pointer, set in Collider::Sync.
            return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
        }
        default:
            return nullptr;
    }
}

int Physics::State::LayerOf(const Collider* c) {
    const int layer = c && c->gameObject() ? c->gameObject()->layer() : 0;
    // Keeps the shift in Accepts within 0 to 31; a layer outside that range counts as 0.
    return (layer >= 0 && layer < 32) ? layer : 0;
}

bool Physics::State::Accepts(const Collider* c, int layerMask) const {
    if (!c || c->IsDestroying()) return false;
    if (c->isTrigger() && !queriesHitTriggers) return false;
    // Mask 6 is binary 110, so layers 1 and 2 pass and layer 0 doesn't.
    return (layerMask >> LayerOf(c)) & 1;
}

void Physics::State::Sync() {
    // Bullet's world must not change in mid-simulation. Contact callbacks run after inStep is
    // cleared, so they may sync.
    if (inStep) return;
    auto bodiesNow = bodies;
    // Body poses go first because Collider::Sync places parts relative to the body's Bullet
    // transform. A copy is walked so that a changed list can't break the loop.
    for (Rigidbody* rb : bodiesNow) rb->PushPoseIfMoved();
    auto collidersNow = colliders;
    for (Collider* c : collidersNow) c->Sync();
    // Last, because the collider pass above marks bodies whose parts joined, left or moved; each
    // then rebuilds once.
    for (Rigidbody* rb : bodies)
        if (rb->shapeDirty_) rb->RebuildShape();
}

void Physics::State::Step(float dt) {
    Sync();
    inStep = true;
    // Zero substeps makes Bullet advance by exactly dt in one step, with no interpolation.
    world.stepSimulation(dt, 0, dt);
    inStep = false;
    auto bodiesNow = bodies;
    for (Rigidbody* rb : bodiesNow) rb->PullPose();
    CollectContacts();
    DeliverContacts();
}

void Physics::State::CollectContacts() {
    // Pairs are kept and only their touch state is reset, so DeliverContacts can see which ones
    // ended.
    for (auto& [key, p] : pairs) {
        p.touching = false;
        p.points.clear();
    }
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Bullet's normal runs from body 1 towards body 0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            // The lower id comes first, so a pair has one key whichever order Bullet reports. With
            // ids 7 and 3 the two swap, and the flipped normal still runs from b towards a.
            if (c0->GetInstanceID() > c1->GetInstanceID()) {
                std::swap(c0, c1);
                normal = -normal;
            }
            Pair& p = pairs[{c0->GetInstanceID(), c1->GetInstanceID()}];
            if (!p.a) {
                p.a = c0;
                p.b = c1;
                p.wa = c0->weak_from_this();
                p.wb = c1->weak_from_this();
            }
            p.touching = true;
            p.trigger = c0->isTrigger() || c1->isTrigger();
            const Vector3 mid = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            p.points.push_back({mid, normal, pt.getDistance()});
        }
    }
}

namespace {

struct ContactEvent {
    ContactPhase phase;
    bool trigger;
    Collider* a;
    Collider* b;
    std::weak_ptr<Object> wa, wb;
    std::vector<Physics::State::Point> points;  // normals from b towards a
};

Collision MakeCollision(Collider* self, Collider* other, const std::vector<Physics::State::Point>& points,
                        bool selfIsA) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    Rigidbody* own = self->attachedRigidbody();
    const Vector3 vo = col.rigidbody ? col.rigidbody->velocity() : Vector3(0.0f);
    const Vector3 vs = own ? own->velocity() : Vector3(0.0f);
    col.relativeVelocity = vo - vs;
    for (const auto& p : points) {
        ContactPoint c;
        c.point = p.point;
        // Stored normals run from b to a; b's view needs the opposite.
        c.normal = selfIsA ? p.normal : -p.normal;
        c.separation = p.separation;
        c.thisCollider = self;
        c.otherCollider = other;
        col.contacts.push_back(c);
    }
    return col;
}

void Dispatch(const ContactEvent& e) {
    // Locked for both sides, so neither collider is freed while callbacks run; if an earlier event
    // destroyed one, this event is dropped.
    auto sa = e.wa.lock();
    auto sb = e.wb.lock();
    if (!sa || !sb) return;
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? e.a : e.b;
        Collider* other = side == 0 ? e.b : e.a;
        if (e.trigger) {
            NotifyContact(self, e.phase, &Component::OnTriggerEnter, &Component::OnTriggerStay,
                          &Component::OnTriggerExit, other);
        } else {
            const Collision col = MakeCollision(self, other, e.points, side == 0);
            NotifyContact(self, e.phase, &Component::OnCollisionEnter, &Component::OnCollisionStay,
                          &Component::OnCollisionExit, col);
        }
    }
}

}  // namespace

void Physics::State::DeliverContacts() {
    // Events are gathered first because a callback may disable colliders, and that erases from
    // pairs through DeliverExitsFor.
    std::vector<ContactEvent> events;
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& p = it->second;
        if (p.wa.expired() || p.wb.expired()) {
            it = pairs.erase(it);
            continue;
        }
        if (p.touching) {
            events.push_back({p.entered ? ContactPhase::Stay : ContactPhase::Enter, p.trigger, p.a, p.b, p.wa,
                              p.wb, p.points});
            // Set before dispatch, so a collider disabled within its own Enter callback still gets
            // an Exit.
            p.entered = true;
            ++it;
        } else {
            if (p.entered) events.push_back({ContactPhase::Exit, p.trigger, p.a, p.b, p.wa, p.wb, {}});
            it = pairs.erase(it);
        }
    }
    for (const auto& e : events) Dispatch(e);
}

void Physics::State::DeliverExitsFor(Collider* c) {
    std::vector<ContactEvent> events;
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& p = it->second;
        if (p.a != c && p.b != c) {
            ++it;
            continue;
        }
        if (p.entered && !p.wa.expired() && !p.wb.expired())
            events.push_back({ContactPhase::Exit, p.trigger, p.a, p.b, p.wa, p.wb, {}});
        // Erased before dispatch, so a nested call for the same collider finds nothing and sends
        // no second Exit.
        it = pairs.erase(it);
    }
    for (const auto& e : events) Dispatch(e);
}

// ---- system ----

Physics::Physics() : state_(std::make_unique<State>()) {}
Physics::~Physics() = default;

void Physics::OnPhysicsStep(float dt) {
    // Also turns away NaN.
    if (!(dt > 0.0f)) return;
    state_->Step(dt);
}

Physics& Physics::Get() {
    return Runtime::Get().GetSystem<Physics>();
}

Vector3 Physics::gravity() {
    return Get().state_->gravity;
}

void Physics::SetGravity(const Vector3& g) {
    if (!IsFinite(g)) {
        Log::Error("Physics: gravity must be finite");
        return;
    }
    auto& s = *Get().state_;
    s.gravity = g;
    s.world.setGravity(ToBt(g));
    // Bullet keeps a gravity in each body as well, so the bodies get their settings applied again.
    for (Rigidbody* rb : s.bodies) rb->ApplySettings();
}

bool Physics::queriesHitTriggers() {
    return Get().state_->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool on) {
    Get().state_->queriesHitTriggers = on;
}

void Physics::SyncTransforms() {
    Get().state_->Sync();
}

}  // namespace engine
