#pragma once
// The thick free-hand cut: pointer 0 draws a path and, on release, a band
// of `cutSize` around it is cut out of every object it crosses.

#include <string>

#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RComplexCutControllerObject : public ControllerObject {
public:
    geometry::PointList pointsList;
    float cutSize = 0.5f;
    float minVertexDistance = 1.0f;  // spacing of path points, times the visual scale

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);
    // The path plus pointer 0's position when that is more than 0.01 from
    // its last point.
    geometry::PointList GetList() const;
};

}  // namespace slicing
