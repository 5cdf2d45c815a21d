#pragma once
// The creation gesture: pointer 0 draws a closed path, or clicks to place a
// built-in shape, and a new sliceable object of that outline is made under
// the controller.

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/gestures/ControllerObject.h"
#include "slicing/gestures/CreateType.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RCreateControllerObject : public ControllerObject {
public:
    geometry::PointList pointsList;  // the drawn path
    // The path's first and last points, kept by the visuals while drawing.
    geometry::Pair2D linearPair = geometry::Pair2D::Zero();
    CreateType createType = CreateType::Complex;
    geometry::Polygon2D::PolygonType polygonType = geometry::Polygon2D::PolygonType::Circle;
    float polygonSize = 1.0f;
    std::int32_t circleSegments = 30;
    std::shared_ptr<engine::Material> material;
    float minVertexDistance = 1.0f;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position, engine::Transform& transform);
    void Draw(const engine::Transform& transform);

private:
    void CreateFromPath(const geometry::PointList& path, engine::Transform& parent);
    void CreateFromShape(const geometry::Vector2D& position, engine::Transform& parent);
    // A live sliceable object whose outline is `polygon` in world space.
    engine::GameObject* CreateSlicerObject(geometry::Polygon2D& polygon, engine::Transform& parent);
};

}  // namespace slicing
