#pragma once
// Meshes built for the frame being drawn. The first mesh added in a later
// frame releases those of the earlier frame, so immediate-mode lines built
// every frame are freed one frame after they were drawn.

#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace slicing {

class FrameMeshList {
public:
    // Keeps `mesh` until the first Add of a later frame, or Clear.
    void Add(std::shared_ptr<engine::Mesh> mesh);
    void Clear();
    const std::vector<std::shared_ptr<engine::Mesh>>& meshes() const { return meshes_; }

private:
    std::vector<std::shared_ptr<engine::Mesh>> meshes_;
    long long frame_ = -1;
};

}  // namespace slicing
