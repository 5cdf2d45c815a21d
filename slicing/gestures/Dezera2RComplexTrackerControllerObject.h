#pragma once
// The tracked free-hand gesture: while pointer 0 is down its path is
// stepped towards it, and each object is cut along the path the pointer
// took through it, when it leaves it.

#include <string>

#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/SliceType.h"
#include "slicing/gestures/ComplexTracker.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RComplexTrackerControllerObject : public ControllerObject {
public:
    geometry::PointList pointsList;
    ComplexTracker trackerObject;
    // Set as the engine's free-hand slice type before each tracked point.
    geometry::SliceType complexSliceType = geometry::SliceType::CutInside;
    float minVertexDistance = 1.0f;  // spacing of path points (not scaled)

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);
};

}  // namespace slicing
