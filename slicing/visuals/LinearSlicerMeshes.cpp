/*
 * Builds meshes for straight gestures. Each public method fills a local MeshPieceList with line
 * pieces in world coordinates, then hands it to LineMeshBuilder::Export, so no piece outlives its
 * call. End markers come from SlicerMeshGenerator, outlines and tracker lines from GestureLines.
 * The caller's transform gives only its local scale, which keeps the line width steady. Line
 * building goes through class-level scratch points, so these methods must not run concurrently.
 */
#include "slicing/visuals/LinearSlicerMeshes.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "geometry/linear/LinearCut.h"
#include "geometry/shapes/Vector2DList.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/visuals/GestureLines.h"
#include "slicing/visuals/LineMeshBuilder.h"
#include "slicing/visuals/SlicerMeshGenerator.h"

namespace slicing {

namespace {

void AddTrackerLines(MeshPieceList& list, const TrackerStateMap& trackerList,
                     const engine::Transform& transform, float lineWidth, float zPosition) {
    for (const auto& entry : trackerList.entries()) {
        Dezera2R* slicer = Dezera2R::Live(entry.slicer);
        // Entries with no live slicer, no state or a state that is not tracking add nothing, and
        // the others are still drawn.
        if (!slicer || !entry.state || !entry.state->tracking) continue;
        const TrackerState& state = *entry.state;
        // A line needs both of its points.
        if (!state.firstPoint || !state.lastPoint) continue;
        // The tracked points are stored relative to their own slicer, so that slicer's transform
        // places them. The width below uses the scale of the caller's transform instead, and the
        // two must not be swapped.
        const geometry::PointList world =
            geometry::Vector2DList::PointsToWorldSpace(*slicer->transform(), state.GetLinearPoints());
        GestureLines::AddPath(list, world, false, 0.0, transform.localScale(), lineWidth, zPosition);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> LinearSlicerMeshes::GenerateMesh(
    const geometry::Pair2D& linearPair, const engine::Transform& transform, float lineWidth, float zPosition,
    float size, float lineEndWidth, Dezera2RLineEndingType endingType, std::int32_t edges) {
    MeshPieceList list;
    list.Add(LineMeshBuilder::CreateLine(linearPair, transform.localScale(), lineWidth, zPosition));
    // The markers dereference A and B, so they need both ends. Their strokes use lineEndWidth,
    // while the line itself uses lineWidth.
    if (linearPair.HasEnds()) {
        SlicerMeshGenerator::GenerateSquare(list, *linearPair.A, size, transform, lineEndWidth, zPosition,
                                            endingType, edges);
        SlicerMeshGenerator::GenerateSquare(list, *linearPair.B, size, transform, lineEndWidth, zPosition,
                                            endingType, edges);
    }
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> LinearSlicerMeshes::GenerateCutMesh(const geometry::Pair2D& linearPair,
                                                                  float cutSize,
                                                                  const engine::Transform& transform,
                                                                  float lineWidth, float zPosition) {
    MeshPieceList list;
    // Without both ends there is no outline to compute, and the mesh is exported from an empty
    // list.
    if (linearPair.HasEnds()) {
        const geometry::PointList outline =
            geometry::LinearCut::Create(linearPair, cutSize).GetPointsList(1.0f);
        GestureLines::AddPath(list, outline, true, 0.0, transform.localScale(), lineWidth, zPosition);
    }
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> LinearSlicerMeshes::GenerateTrackerMesh(
    const geometry::Vector2D& pos, const TrackerStateMap& trackerList, const engine::Transform& transform,
    float lineWidth, float zPosition, float size, Dezera2RLineEndingType endingType, std::int32_t edges) {
    MeshPieceList list;
    SlicerMeshGenerator::GenerateSquare(list, pos, size, transform, lineWidth, zPosition, endingType, edges);
    const geometry::Vector2DPtr dot = pos.Copy();
    // The same point serves as start and end. The body has no length, so the two square end caps
    // are what shows as the dot.
    GestureLines::AddLine(list, dot, dot, transform.localScale(), lineWidth, zPosition);
    AddTrackerLines(list, trackerList, transform, lineWidth, zPosition);
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> LinearSlicerMeshes::GenerateTrackerMesh(const TrackerStateMap& trackerList,
                                                                      const engine::Transform& transform,
                                                                      float lineWidth, float zPosition) {
    MeshPieceList list;
    AddTrackerLines(list, trackerList, transform, lineWidth, zPosition);
    return LineMeshBuilder::Export(list);
}

}  // namespace slicing
