#pragma once
// Lets the connected body slide along a line at `angle` (degrees) through
// the anchor, with an optional motor and translation limits.

#include "engine/physics2d/LimitedJoint2D.h"

namespace engine {

class SliderJoint2D : public LimitedJoint2D<JointTranslationLimits2D> {
    ENGINE_COMPONENT(SliderJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    bool autoConfigureAngle() const { return autoConfigureAngle_; }
    void SetAutoConfigureAngle(bool on);
    float angle() const { return angle_; }
    void SetAngle(float degrees);

    float jointTranslation() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;
    bool UpdateJoint() override;

private:
    bool autoConfigureAngle_ = true;
    float angle_ = 0.0f;
};

}  // namespace engine
