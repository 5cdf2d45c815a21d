#pragma once
// Sits on an object with a collider and hands the collider's contact and
// trigger notifications to the nearest handler on the object or its active
// ancestors. Each notification finds its handler once and keeps it (also
// when the object later moves under another parent); a notification with no
// handler is dropped, and the next one looks again.

#include <memory>

#include "engine/core/Component.h"
#include "framework/core/physics/IPhysicsParentDelivery.h"

namespace Corvane {

class PhysicsParentDelivery : public engine::Component {
    ENGINE_COMPONENT(PhysicsParentDelivery)
public:
    // A handler found once; empty again if its component goes.
    template <class I>
    struct Cached {
        I* handler = nullptr;
        std::weak_ptr<engine::Object> owner;
        I* get() const { return owner.expired() ? nullptr : handler; }
    };

    Cached<IPhysicsCollisionEnter> colEnter;
    Cached<IPhysicsCollisionStay> colStay;
    Cached<IPhysicsCollisionExit> colExit;
    Cached<IPhysicsTriggerEnter> tEnter;
    Cached<IPhysicsTriggerStay> tStay;
    Cached<IPhysicsTriggerExit> tExit;

    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    template <class I>
    I* Find(Cached<I>& slot) const;
};

}  // namespace Corvane
