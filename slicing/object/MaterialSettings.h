#pragma once
// How a sliceable object builds its flat mesh and what its pieces inherit:
// triangulation, material, texture scale and offset, and batching.

#include <memory>

#include "engine/math/Math.h"
#include "geometry/mesh/PolygonTriangulator2D.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Material;
}  // namespace engine

namespace geometry {
class Polygon2D;
}

namespace slicing {

class MaterialSettings {
public:
    geometry::PolygonTriangulator2D::Triangulation triangulation =
        geometry::PolygonTriangulator2D::Triangulation::Advanced;
    std::shared_ptr<engine::Material> material;
    engine::Vector2 materialScale{1.0f, 1.0f};
    engine::Vector2 materialOffset{0.0f, 0.0f};
    bool batching = false;

    // The triangulation after the settings profile's override.
    geometry::PolygonTriangulator2D::Triangulation GetTriangulation() const;
    // Builds the object's flat mesh from `polygon` (local space) and gives
    // its renderer the material, shared when batching applies, else a copy.
    void CreateMesh(engine::GameObject& gameObject, geometry::Polygon2D& polygon) const;
    // The settings in the owning component's field declaration.
    void Fields(engine::FieldVisitor& v);
};

using MaterialSettingsPtr = std::shared_ptr<MaterialSettings>;

}  // namespace slicing
