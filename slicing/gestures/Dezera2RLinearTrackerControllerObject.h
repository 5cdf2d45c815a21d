#pragma once
// The tracked straight gesture: while pointer 0 is down, each object is cut
// along the straight way the pointer took through it, when it leaves it.

#include <string>

#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/ControllerObject.h"
#include "slicing/gestures/LinearTracker.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RLinearTrackerControllerObject : public ControllerObject {
public:
    // The press point while a gesture is active.
    geometry::PointList pointsList;
    // Shared by every object of this class.
    static inline LinearTracker trackerObject;
    float minVertexDistance = 1.0f;

    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);
};

}  // namespace slicing
