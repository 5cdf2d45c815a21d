#pragma once
// Meshes of straight gestures: the line with its end markers, the outline
// of a thick straight cut, and the lines of a linear tracker.

#include <cstdint>
#include <memory>

#include "geometry/shapes/Pair2D.h"
#include "slicing/gestures/TrackerState.h"
#include "slicing/visuals/Dezera2RLineEndingType.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace slicing {

class LinearSlicerMeshes {
public:
    LinearSlicerMeshes() = delete;

    static std::shared_ptr<engine::Mesh> GenerateMesh(const geometry::Pair2D& linearPair,
                                                      const engine::Transform& transform, float lineWidth,
                                                      float zPosition, float size, float lineEndWidth,
                                                      Dezera2RLineEndingType endingType, std::int32_t edges);
    static std::shared_ptr<engine::Mesh> GenerateCutMesh(const geometry::Pair2D& linearPair, float cutSize,
                                                         const engine::Transform& transform, float lineWidth,
                                                         float zPosition);
    // A marker and a dot at `pos`, then the line of every tracking state.
    static std::shared_ptr<engine::Mesh> GenerateTrackerMesh(
        const geometry::Vector2D& pos, const TrackerStateMap& trackerList, const engine::Transform& transform,
        float lineWidth, float zPosition, float size, Dezera2RLineEndingType endingType, std::int32_t edges);
    // Only the lines, of states that hold both points.
    static std::shared_ptr<engine::Mesh> GenerateTrackerMesh(const TrackerStateMap& trackerList,
                                                             const engine::Transform& transform,
                                                             float lineWidth, float zPosition);
};

}  // namespace slicing
