#pragma once
// Meshes of free-hand gestures: the dashed path with its end markers, the
// outline of a thick free-hand cut, the paths of a complex tracker and the
// tails of trails.

#include <cstdint>
#include <memory>

#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/TrackerState.h"
#include "slicing/gestures/TrailState.h"
#include "slicing/visuals/Dezera2RLineEndingType.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace slicing {

class ComplexSlicerMeshes {
public:
    ComplexSlicerMeshes() = delete;

    // Each segment shortened by minVertexDistance * vertexSpace at both
    // ends; an empty path gives an empty mesh and an error line.
    static std::shared_ptr<engine::Mesh> GenerateMesh(const geometry::PointList& complexSlicerPointsList,
                                                      const engine::Transform& transform, float lineWidth,
                                                      float minVertexDistance, float zPosition,
                                                      float squareSize, float lineEndWidth, float vertexSpace,
                                                      Dezera2RLineEndingType endingType, std::int32_t edges);
    static std::shared_ptr<engine::Mesh> GenerateCutMesh(const geometry::PointList& complexSlicerPointsList,
                                                         float cutSize, const engine::Transform& transform,
                                                         float lineWidth, float zPosition);
    // A marker and a dot at `pos`, then every tracking path ending at `pos`.
    static std::shared_ptr<engine::Mesh> GenerateTrackerMesh(
        const geometry::Vector2D& pos, const TrackerStateMap& trackerList, const engine::Transform& transform,
        float lineWidth, float zPosition, float squareSize, Dezera2RLineEndingType endingType,
        std::int32_t edges);
    // Every tracking path ending at the controller's world position.
    static std::shared_ptr<engine::Mesh> GenerateTrackerMesh(const TrackerStateMap& trackerList,
                                                             const engine::Transform& transform,
                                                             float lineWidth, float zPosition);
    // Every tail, newest point first, at unit scale.
    static std::shared_ptr<engine::Mesh> GenerateTrailMesh(const geometry::Vector2D& pos,
                                                           const TrailStateMap& trailList,
                                                           const engine::Transform& transform,
                                                           float lineWidth, float zPosition,
                                                           float squareSize);
};

}  // namespace slicing
