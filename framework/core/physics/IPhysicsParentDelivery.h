/*
 * Each notification has an interface of its own, so a component implements just those it wants and
 * may combine several. PhysicsParentDelivery looks for each interface separately by dynamic_cast.
 */
#pragma once
// The handlers a PhysicsParentDelivery forwards to: one operation each, for
// the contact and trigger notifications of a child's collider.

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"

namespace Corvane {

// Inherited virtually, so a class that implements several of the interfaces still holds one base
// object and converts to it without ambiguity.
class IPhysicsParentDelivery {
public:
    virtual ~IPhysicsParentDelivery() = default;
};

class IPhysicsCollisionEnter : public virtual IPhysicsParentDelivery {
public:
    virtual void CollisionEnter(const engine::Collision& collision) = 0;
};

class IPhysicsCollisionStay : public virtual IPhysicsParentDelivery {
public:
    virtual void CollisionStay(const engine::Collision& collision) = 0;
};

class IPhysicsCollisionExit : public virtual IPhysicsParentDelivery {
public:
    virtual void CollisionExit(const engine::Collision& collision) = 0;
};

// Trigger handlers get the other collider itself, where the collision handlers get a Collision.
class IPhysicsTriggerEnter : public virtual IPhysicsParentDelivery {
public:
    virtual void TriggerEnter(engine::Collider* other) = 0;
};

class IPhysicsTriggerStay : public virtual IPhysicsParentDelivery {
public:
    virtual void TriggerStay(engine::Collider* other) = 0;
};

class IPhysicsTriggerExit : public virtual IPhysicsParentDelivery {
public:
    virtual void TriggerExit(engine::Collider* other) = 0;
};

}  // namespace Corvane
