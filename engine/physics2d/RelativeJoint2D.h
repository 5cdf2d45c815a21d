#pragma once
// Drives the connected body towards an offset from the own body (a motor
// joint), up to a force and a torque.

#include "engine/physics2d/Joint2D.h"

namespace engine {

class RelativeJoint2D : public Joint2D {
    ENGINE_COMPONENT(RelativeJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    float maxForce() const { return maxForce_; }
    void SetMaxForce(float f);
    float maxTorque() const { return maxTorque_; }
    void SetMaxTorque(float t);
    float correctionScale() const { return correctionScale_; }
    void SetCorrectionScale(float s);
    bool autoConfigureOffset() const { return autoConfigureOffset_; }
    void SetAutoConfigureOffset(bool on);
    // The connected body's position in the own body's frame, and its angle
    // relative to the own body (degrees).
    const Vector2& linearOffset() const { return linearOffset_; }
    void SetLinearOffset(const Vector2& o);
    float angularOffset() const { return angularOffset_; }
    void SetAngularOffset(float degrees);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    float maxForce_ = 10000.0f;
    float maxTorque_ = 10000.0f;
    float correctionScale_ = 0.3f;
    bool autoConfigureOffset_ = true;
    Vector2 linearOffset_{0.0f};
    float angularOffset_ = 0.0f;
};

}  // namespace engine
