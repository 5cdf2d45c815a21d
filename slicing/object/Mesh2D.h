#pragma once
// Gives an object with a collider a flat mesh when it starts, without
// making it sliceable; keeps the renderer on its material each frame.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "geometry/mesh/PolygonTriangulator2D.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace slicing {

class Mesh2D : public engine::Component {
    ENGINE_COMPONENT(Mesh2D)
public:
    geometry::PolygonTriangulator2D::Triangulation triangulation =
        geometry::PolygonTriangulator2D::Triangulation::Advanced;
    std::shared_ptr<engine::Material> material;
    engine::Vector2 materialScale{1.0f, 1.0f};
    engine::Vector2 materialOffset{0.0f, 0.0f};
    std::string sortingLayerName;
    int sortingOrder = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshRenderer> meshRenderer;
};

}  // namespace slicing
