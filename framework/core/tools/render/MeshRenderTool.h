#pragma once
// Helpers over a mesh renderer's material list.

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Corvane {

class MeshRenderTool {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    // The renderer's materials become applyMaterial.
    static void Replace(engine::MeshRenderer* renderer, const Materials& applyMaterial);
    // Appends applyMaterial, in order, to the renderer's materials.
    static void IncreaseMaterial(engine::MeshRenderer* renderer, const Materials& applyMaterial);
};

}  // namespace Corvane
