#pragma once
// The polygon slice: a click of pointer 0 cuts a built-in shape centred on
// the click out of every object.

#include <cstdint>
#include <string>

#include "geometry/shapes/Polygon2D.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RPolygonControllerObject : public ControllerObject {
public:
    geometry::Polygon2D::PolygonType polygonType = geometry::Polygon2D::PolygonType::Circle;
    float polygonSize = 1.0f;
    bool slicePolygonDestroy = true;  // drop the pieces inside the shape
    std::int32_t circleSegments = 30;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);

private:
    void PolygonSlice(const geometry::Vector2D& position);
};

}  // namespace slicing
