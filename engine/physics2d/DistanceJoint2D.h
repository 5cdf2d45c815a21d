#pragma once
// Keeps the two anchors at `distance` (or at most that far apart).

#include "engine/physics2d/AnchorDistanceJoint2D.h"

namespace engine {

class DistanceJoint2D : public AnchorDistanceJoint2D {
    ENGINE_COMPONENT(DistanceJoint2D)
public:
    void Fields(FieldVisitor& v) override;
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool on);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, bool configure) override;

private:
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
