#pragma once
// Holds the two bodies at their relative pose; with a frequency the hold
// is springy.

#include "engine/physics2d/Joint2D.h"

namespace engine {

class FixedJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(FixedJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float r);
    float frequency() const { return frequency_; }  // Hz; 0 is rigid
    void SetFrequency(float f);
    float referenceAngle() const { return referenceAngle_; }  // degrees

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;

private:
    float dampingRatio_ = 0.0f;
    float frequency_ = 0.0f;
    float referenceAngle_ = 0.0f;
};

}  // namespace engine
