#pragma once
// The polygon merge: a click of pointer 0 merges a built-in shape centred on
// the click into every object it touches.

#include <cstdint>
#include <string>

#include "geometry/shapes/Polygon2D.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Merger2DPolygonControllerObject : public ControllerObject {
public:
    geometry::Polygon2D::PolygonType polygonType = geometry::Polygon2D::PolygonType::Circle;
    float polygonSize = 1.0f;
    std::int32_t circleSegments = 30;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);

private:
    void PolygonMerge(const geometry::Vector2D& position);
};

}  // namespace slicing
