#pragma once
// Base of the 3D colliders. A solid collider joins the body of the nearest
// Rigidbody on its object or a parent; without one it is static. A trigger
// follows its transform and reports overlaps without pushing anything.
// Shapes follow the transform's scale and the collider's centre.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics3d/Physics.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    // The shape's centre in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

    // The body this collider moves with (none when static or a trigger
    // without a body above it).
    Rigidbody* attachedRigidbody() const;

    // Engine internals: the Bullet shape (none when the settings make no
    // shape) and the object it sits in.
    btCollisionShape* shape() const { return shape_.get(); }
    btCollisionObject* ownObject() const { return ownObject_.get(); }

protected:
    // A shape for the settings at this world scale; null (and a warning)
    // when they make none.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // Rebuilds the shape at the next physics sync.
    void MarkShapeDirty() { shapeDirty_ = true; }

private:
    friend class Physics;
    friend struct Physics::State;
    friend class Rigidbody;
    void Sync();
    void LeaveWorld();
    void DetachFromBody();

    bool isTrigger_ = false;
    Vector3 center_{0.0f};

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> ownObject_;  // static or trigger object
    bool ownInWorld_ = false;
    Rigidbody* body_ = nullptr;         // the body whose compound holds the shape
    Rigidbody* triggerBody_ = nullptr;  // a trigger's body above it
    Vector3 keptScale_{1.0f};
    Vector3 keptPosition_{0.0f};
    Quaternion keptRotation_ = QuaternionIdentity();
    bool shapeDirty_ = true;
};

}  // namespace engine
