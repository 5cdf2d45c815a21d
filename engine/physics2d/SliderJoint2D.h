#pragma once
// Lets the connected body slide along a line at `angle` (degrees) through
// the anchor, with an optional motor and translation limits.

#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/JointTypes.h"

namespace engine {

class SliderJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(SliderJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    bool autoConfigureAngle() const { return autoConfigureAngle_; }
    void SetAutoConfigureAngle(bool on);
    float angle() const { return angle_; }
    void SetAngle(float degrees);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& m);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    const JointTranslationLimits2D& limits() const { return limits_; }
    void SetLimits(const JointTranslationLimits2D& l);

    float jointTranslation() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    bool autoConfigureAngle_ = true;
    float angle_ = 0.0f;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointTranslationLimits2D limits_;
};

}  // namespace engine
