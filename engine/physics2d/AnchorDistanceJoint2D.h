#pragma once
// An anchored joint that holds its two anchors `distance` apart (distance
// and spring joints).

#include "engine/physics2d/Joint2D.h"

struct b2DistanceJointDef;

namespace engine {

class AnchorDistanceJoint2D : public AnchoredJoint2D {
public:
    float distance() const { return distance_; }
    void SetDistance(float d);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool on);

protected:
    // The connected anchor stays where it is put (the connected body's
    // origin by default).
    AnchorDistanceJoint2D() { autoConfigureConnectedAnchor_ = false; }
    // Visits distance and autoConfigureDistance, then mends the distance.
    void DistanceFields(FieldVisitor& v);
    // Fills the bodies, anchors, length and collision of `d`; when asked,
    // configures the connected anchor and the distance first.
    void FillDistanceDef(b2DistanceJointDef& d, b2Body* own, b2Body* other, bool configure);

    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
};

}  // namespace engine
