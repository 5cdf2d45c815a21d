#pragma once
// A 2D rigid body: the colliders of its object and of children without a
// body of their own move with it. Its pose follows the transform when the
// transform is moved, and the transform follows the body after each step.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics2d/Physics2D.h"

class b2Body;

namespace engine {

class Collider2D;
class Joint2D;
class PhysicsMaterial2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

// Bit flags.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D();
    ~Rigidbody2D() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    // Mass in kilograms; with useAutoMass it follows the colliders' areas
    // and densities.
    float mass() const;
    void SetMass(float m);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);
    float inertia() const;
    Vector2 centerOfMass() const;  // local
    Vector2 worldCenterOfMass() const;

    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);

    Vector2 velocity() const;
    void SetVelocity(const Vector2& v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool on);

    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D m);
    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D i) { interpolation_ = i; }  // poses are not interpolated
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D m);

    // Used by colliders that have no material of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);

    // World pose of the body (the transform's x, y and z rotation).
    Vector2 position() const;
    void SetPosition(const Vector2& p);
    float rotation() const;  // degrees
    void SetRotation(float degrees);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(const Vector2& localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& force, const Vector2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    Vector2 GetPoint(const Vector2& worldPoint) const;          // world to body space
    Vector2 GetRelativePoint(const Vector2& localPoint) const;  // body to world space
    Vector2 GetPointVelocity(const Vector2& worldPoint) const;

    // The enabled colliders attached to this body, and the joints on its
    // object.
    std::vector<Collider2D*> GetAttachedColliders() const;
    std::vector<Joint2D*> GetAttachedJoints() const;

    // Engine internals.
    b2Body* body() const { return body_; }

private:
    friend class Physics2D;
    friend struct Physics2D::State;
    friend class Collider2D;
    void CreateBody();
    void DestroyBody();
    void ApplySettings();
    void ApplyMass();
    void PushPoseIfMoved();
    void PullPose();
    void MarkMassDirty() { massDirty_ = true; }

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    Vector2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;  // degrees per second
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetectionMode_ = CollisionDetectionMode2D::Discrete;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial_;

    // Enum fields travel through these ints: clones read fields by address
    // after Fields returns, so a temporary would not do.
    int enumFields_[5] = {};

    b2Body* body_ = nullptr;
    bool massDirty_ = true;
    // The transform pose and the body pose at the last sync, to see which
    // side moved.
    Vector3 keptPosition_{0.0f};
    Quaternion keptRotation_ = QuaternionIdentity();
    Vector2 keptBodyPosition_{0.0f};
    float keptBodyAngle_ = 0.0f;
    Vector2 frozenPosition_{0.0f};
};

}  // namespace engine
