/*
 * Every notification goes through Find with its own slot, and the handler found is called at once.
 * The slots are filled independently, so the enter and exit of one contact can reach handlers on
 * different objects.
 */
#include "framework/core/physics/PhysicsParentDelivery.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(PhysicsParentDelivery);

template <class I>
I* PhysicsParentDelivery::Find(Cached<I>& slot) const {
    // A kept handler ends the search here; the walk runs again only once its owner has expired.
    if (I* h = slot.get()) return h;
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        engine::GameObject* g = t->gameObject();
        // Passes over this object but goes on to its parents.
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components()) {
            if (c->IsDestroying()) continue;
            // Components and handler interfaces are separate hierarchies, so only a dynamic_cast
            // can cross between them. The first match in component order wins.
            if (auto* h = dynamic_cast<I*>(c.get())) {
                slot.handler = h;
                // Held weakly, so the slot does not keep the component alive.
                slot.owner = c;
                return h;
            }
        }
    }
    return nullptr;
}

void PhysicsParentDelivery::OnCollisionEnter(const engine::Collision& c) {
    if (auto* h = Find(colEnter)) h->CollisionEnter(c);
}

void PhysicsParentDelivery::OnCollisionStay(const engine::Collision& c) {
    if (auto* h = Find(colStay)) h->CollisionStay(c);
}

void PhysicsParentDelivery::OnCollisionExit(const engine::Collision& c) {
    if (auto* h = Find(colExit)) h->CollisionExit(c);
}

void PhysicsParentDelivery::OnTriggerEnter(engine::Collider* other) {
    if (auto* h = Find(tEnter)) h->TriggerEnter(other);
}

void PhysicsParentDelivery::OnTriggerStay(engine::Collider* other) {
    if (auto* h = Find(tStay)) h->TriggerStay(other);
}

void PhysicsParentDelivery::OnTriggerExit(engine::Collider* other) {
    if (auto* h = Find(tExit)) h->TriggerExit(other);
}

}  // namespace Corvane
