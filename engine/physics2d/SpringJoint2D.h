#pragma once
// A spring between the two anchors, resting at `distance`.

#include "engine/physics2d/Joint2D.h"

namespace engine {

class SpringJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(SpringJoint2D)
public:
    // The connected anchor stays where it is put (the connected body's
    // origin by default).
    SpringJoint2D() { autoConfigureConnectedAnchor_ = false; }
    void Fields(FieldVisitor& v) override;
    float distance() const { return distance_; }
    void SetDistance(float d);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool on);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float r);
    float frequency() const { return frequency_; }  // Hz
    void SetFrequency(float f);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;

private:
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    float dampingRatio_ = 0.0f;
    float frequency_ = 1.0f;
};

}  // namespace engine
