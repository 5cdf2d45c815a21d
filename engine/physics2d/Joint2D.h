#pragma once
// Base of the 2D joints: links the body of its object to `connectedBody`,
// or to the world when there is none. Adding a joint adds a Rigidbody2D to
// its object when it has none. The Box2D joint is made at the next physics
// sync and made again whenever a body or a setting changes.

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics2d/Physics2D.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Rigidbody2D;

class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    // The joint breaks (its component is destroyed) past these.
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float f);
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float t);

    // Reaction of the last physics step.
    Vector2 reactionForce() const;
    float reactionTorque() const;

    // Whether the Box2D joint exists now.
    bool isActive() const { return joint_ != nullptr; }
    b2Joint* joint() const { return joint_; }

protected:
    // Makes the Box2D joint between `own` and `other` (the world's ground
    // body when there is no connected body). `configure` asks the kind to
    // recompute its automatic settings first.
    virtual b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) = 0;
    // Pushes settings that Box2D can change in place; false to re-create.
    virtual bool UpdateJoint() { return false; }
    // False for kinds that always pull against the world.
    virtual bool UsesConnectedBody() const { return true; }
    // Settings changed.
    void MarkJointDirty() { jointDirty_ = true; }
    // Stores a setting that must be finite (and not negative unless allowed)
    // and marks the joint dirty; otherwise logs an error and keeps the old
    // value.
    bool SetSetting(float& setting, float value, const char* field, bool allowNegative = true);
    // A body changed: automatic settings are recomputed.
    void MarkReconfigure() {
        jointDirty_ = true;
        reconfigure_ = true;
    }
    // World pose of a body's frame (position and z rotation, no scale).
    static Vector2 FramePosition(const Transform* t);
    static float FrameAngle(const Transform* t);  // radians
    static Vector2 ToFrame(const Transform* t, const Vector2& world);

    Handle<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();

private:
    friend class Physics2D;
    friend struct Physics2D::State;
    friend class Rigidbody2D;
    void Sync();
    void DestroyJoint();
    void ForgetJoint() {
        joint_ = nullptr;
        jointDirty_ = true;
    }
    bool CheckBreak(float invDt);

    b2Joint* joint_ = nullptr;
    b2Body* jointOwn_ = nullptr;
    b2Body* jointOther_ = nullptr;
    bool jointDirty_ = true;
    bool reconfigure_ = true;
};

// A joint with an anchor on its own body and a connected anchor on the
// connected body (a world point when there is none).
class AnchoredJoint2D : public Joint2D {
public:
    void Fields(FieldVisitor& v) override;
    const Vector2& anchor() const { return anchor_; }  // in the object's local space
    void SetAnchor(const Vector2& a);
    const Vector2& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector2& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on);

    Vector2 WorldAnchor() const;
    Vector2 WorldConnectedAnchor() const;

protected:
    // Sets connectedAnchor to where the anchor lies now, when asked to.
    void ConfigureConnectedAnchor();

    Vector2 anchor_{0.0f};
    Vector2 connectedAnchor_{0.0f};
    bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace engine
