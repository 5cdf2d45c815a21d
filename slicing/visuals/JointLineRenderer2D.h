#pragma once
// Draws one line per 2D joint of the object every frame, from the joint's
// anchor to the connected body: black, or `color` with `customColor`.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/object/Joint2DRef.h"
#include "slicing/visuals/FrameMeshList.h"
#include "slicing/visuals/MaterialWrapper.h"

namespace slicing {

class JointLineRenderer2D : public engine::Component {
    ENGINE_COMPONENT(JointLineRenderer2D)
public:
    static constexpr float lineOffset = -0.001f;

    bool customColor = false;
    engine::Color color = engine::Color::White();
    float lineWidth = 1.0f;
    std::vector<Joint2DRef> joints;
    MaterialWrapper material;
    static inline std::optional<MaterialWrapper> staticMaterial;
    // The joint lines built this frame, freed when the next frame's first
    // line is built.
    FrameMeshList mesh;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Builds and draws one line between two world points.
    void Draw(const geometry::Pair2D& pair);
    MaterialWrapper& GetMaterial();
    static MaterialWrapper& GetStaticMaterial();
};

}  // namespace slicing
