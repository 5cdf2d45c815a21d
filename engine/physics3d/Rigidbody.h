#pragma once
// A 3D rigid body: the colliders of its object and of children without a
// body of their own move with it. Its pose follows the transform when the
// transform is moved, and the transform follows the body after each step.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics3d/Physics.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {

// Bit flags.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Kilograms; positive.
    float mass() const { return mass_; }
    void SetMass(float m);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // Moved only through its transform; pushes dynamic bodies aside.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);

    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool on);

    // The body's world position (its transform's).
    Vector3 position() const;
    bool IsSleeping() const;
    void WakeUp();

    // Engine internals.
    btRigidBody* body() const { return body_.get(); }

private:
    friend class Physics;
    friend struct Physics::State;
    friend class Collider;
    void CreateBody();
    void DestroyBody();
    void ApplySettings();
    void RebuildShape();
    void PushPoseIfMoved();
    void PullPose();
    // Leaves the world until the next sync rebuilds its compound.
    void MarkShapeDirty();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    int constraintsField_ = 0;  // the enum's value as a field (read by address)

    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> empty_;  // while no collider is attached
    bool inWorld_ = false;
    bool shapeDirty_ = true;
    // The transform pose at the last sync, to see whether it was moved.
    Vector3 keptPosition_{0.0f};
    Quaternion keptRotation_ = QuaternionIdentity();
};

}  // namespace engine
