/*
 * Declares the joint's settings with their defaults and the hooks that build or refresh its Box2D
 * joint.
 */
#pragma once
// Pulls the anchor of its body towards a world `target` with a spring.

#include "engine/physics2d/Joint2D.h"

namespace engine {

class TargetJoint2D : public Joint2D {
    ENGINE_COMPONENT(TargetJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    const Vector2& anchor() const { return anchor_; }
    void SetAnchor(const Vector2& a);
    const Vector2& target() const { return target_; }
    void SetTarget(const Vector2& t);
    bool autoConfigureTarget() const { return autoConfigureTarget_; }
    void SetAutoConfigureTarget(bool on);
    float maxForce() const { return maxForce_; }
    void SetMaxForce(float f);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float r);
    float frequency() const { return frequency_; }
    void SetFrequency(float f);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;
    // The far end is a world point, so CreateJoint attaches to the ground body it receives.
    bool UsesConnectedBody() const override { return false; }

private:
    // Local to the own transform, whereas target_ is in world space.
    Vector2 anchor_{0.0f};
    Vector2 target_{0.0f};
    // While true, CreateJoint with configure set moves target_ onto the anchor, so the spring
    // starts at rest.
    bool autoConfigureTarget_ = true;
    float maxForce_ = 10000.0f;
    float dampingRatio_ = 1.0f;
    float frequency_ = 5.0f;
};

}  // namespace engine
