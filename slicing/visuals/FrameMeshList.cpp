/*
 * Holds the meshes of one frame: Add empties the list first when the frame counter differs from
 * the stored frame.
 */
#include "slicing/visuals/FrameMeshList.h"

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace slicing {

void FrameMeshList::Add(std::shared_ptr<engine::Mesh> mesh) {
    const long long now = engine::Time::frameCount();
    if (now != frame_) {
        meshes_.clear();
        frame_ = now;
    }
    meshes_.push_back(std::move(mesh));
}

void FrameMeshList::Clear() {
    meshes_.clear();
    frame_ = -1;
}

}  // namespace slicing
