#pragma once
// Keeps the two anchors at `distance` (or at most that far apart).

#include "engine/physics2d/Joint2D.h"

namespace engine {

class DistanceJoint2D : public AnchoredJoint2D {
    ENGINE_COMPONENT(DistanceJoint2D)
public:
    // The connected anchor stays where it is put (the connected body's
    // origin by default).
    DistanceJoint2D() { autoConfigureConnectedAnchor_ = false; }
    void Fields(FieldVisitor& v) override;
    float distance() const { return distance_; }
    void SetDistance(float d);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool on);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;

private:
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
