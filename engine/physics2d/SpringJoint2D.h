#pragma once
// A spring between the two anchors, resting at `distance`.

#include "engine/physics2d/AnchorDistanceJoint2D.h"

namespace engine {

class SpringJoint2D : public AnchorDistanceJoint2D {
    ENGINE_COMPONENT(SpringJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float r);
    float frequency() const { return frequency_; }  // Hz
    void SetFrequency(float f);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;

private:
    float dampingRatio_ = 0.0f;
    float frequency_ = 1.0f;
};

}  // namespace engine
