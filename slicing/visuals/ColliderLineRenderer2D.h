#pragma once
// Outlines the object's collider shape every frame with a thin line mesh
// drawn with the object's transform: black, or `color` with `customColor`.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/visuals/MaterialWrapper.h"

namespace engine {
class Mesh;
}

namespace slicing {

class ColliderLineRenderer2D : public engine::Component {
    ENGINE_COMPONENT(ColliderLineRenderer2D)
public:
    static constexpr float lineOffset = -0.01f;

    bool customColor = false;
    engine::Color color = engine::Color::White();
    float lineWidth = 1.0f;
    bool edgeCollider = false;
    geometry::Polygon2DPtr polygon;
    std::shared_ptr<engine::Mesh> mesh;
    float lineWidthSet = 1.0f;
    MaterialWrapper material;
    static inline std::optional<MaterialWrapper> staticMaterial;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Reads the outline again and rebuilds the mesh (after the collider
    // changed, e.g. a merge).
    void Initialize();
    void GenerateMesh();
    void Draw();
    // The cached outline; null when the object has no collider polygon.
    const geometry::Polygon2DPtr& GetPolygon();
    MaterialWrapper& GetMaterial();
    static MaterialWrapper& GetStaticMaterial();
};

}  // namespace slicing
