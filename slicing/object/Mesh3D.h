#pragma once
// Gives an object with a collider an extruded mesh when it starts.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "geometry/mesh/PolygonTriangulator2D.h"

namespace engine {
class Material;
}

namespace slicing {

class Mesh3D : public engine::Component {
    ENGINE_COMPONENT(Mesh3D)
public:
    float size = 1.0f;
    geometry::PolygonTriangulator2D::Triangulation triangulation =
        geometry::PolygonTriangulator2D::Triangulation::Advanced;
    std::shared_ptr<engine::Material> material;
    std::string sortingLayerName;
    int sortingLayerID = 0;
    int sortingOrder = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    float frontZ = 1.0f;
};

}  // namespace slicing
