#pragma once
// A spark: a shared box that flies in its direction, slows and shrinks
// until its y scale falls below 0.05.

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/object/TransformState.h"
#include "slicing/visuals/MaterialWrapper.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace slicing {

class SliceSpark {
public:
    float speed = 0.25f;    // world units per frame
    float rotation = 0.0f;  // degrees: direction of travel and of the box
    TransformState transformState;

    static inline float size = 1.5f;  // half-size of the shared box
    static inline std::string texturePath = "textures/slicing/spark";
    static inline std::optional<MaterialWrapper> material;
    static inline std::shared_ptr<engine::Mesh> mesh;
    static inline geometry::Vector2D direction{0.0, 0.0};

    // A slow spark at `position`, turned by `rotation` degrees, with a
    // random x and y scale of 1 to 4.
    static std::shared_ptr<SliceSpark> Create(float rotation, const engine::Vector3& position);

    // One step of the frame time; false once the spark has faded.
    bool Advance();
    void Draw() const;

    static const std::shared_ptr<engine::Mesh>& GetMesh();
    // The shared additive material with the spark texture; null when its
    // shader is missing.
    static engine::Material* GetMaterial();
};

}  // namespace slicing
