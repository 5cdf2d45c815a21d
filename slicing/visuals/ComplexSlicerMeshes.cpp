/*
 * Turns gesture paths into meshes. Each public method collects line and marker pieces in a local
 * list and lets LineMeshBuilder::Export make the mesh, so nothing is kept between calls. Tracker
 * paths are converted from the slicer's local space to the world, while trail tails are used as
 * stored. The order of the pieces fixes the order of the vertices, and ComplexPathMesh repeats
 * that order for the dashed path, so a change to GenerateMesh has to be made there as well.
 */
#include "slicing/visuals/ComplexSlicerMeshes.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "geometry/complex/ComplexCut.h"
#include "geometry/shapes/Vector2DList.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/visuals/GestureLines.h"
#include "slicing/visuals/LineMeshBuilder.h"
#include "slicing/visuals/SlicerMeshGenerator.h"

namespace slicing {

namespace {

// The world path of every tracking state, with `end` appended.
void AddTrackerPaths(MeshPieceList& list, const TrackerStateMap& trackerList, const geometry::Vector2D& end,
                     const engine::Transform& transform, float lineWidth, float zPosition) {
    for (const auto& entry : trackerList.entries()) {
        Dezera2R* slicer = Dezera2R::Live(entry.slicer);
        if (!slicer || !entry.state || !entry.state->tracking) continue;
        // Missing points are dropped before the conversion, so the line runs straight on between
        // their neighbours.
        geometry::PointList local;
        for (const auto& p : entry.state->points)
            if (p) local.push_back(p);
        // The slicer's current transform is used, so the drawn path follows an object that moves
        // or turns during the gesture.
        geometry::PointList world = geometry::Vector2DList::PointsToWorldSpace(*slicer->transform(), local);
        // The list holds pointers while `end` is a plain reference, hence the copy. A state
        // without points yields a path of this point alone.
        world.push_back(end.Copy());
        GestureLines::AddPath(list, world, false, 0.0, transform.localScale(), lineWidth, zPosition);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> ComplexSlicerMeshes::GenerateMesh(
    const geometry::PointList& complexSlicerPointsList, const engine::Transform& transform, float lineWidth,
    float minVertexDistance, float zPosition, float squareSize, float lineEndWidth, float vertexSpace,
    Dezera2RLineEndingType endingType, std::int32_t edges) {
    MeshPieceList list;
    // The markers below dereference the first and last point, so both must be present. A missing
    // point in between is tolerated: the pairs that touch it are skipped.
    if (complexSlicerPointsList.empty() || !complexSlicerPointsList.front() ||
        !complexSlicerPointsList.back()) {
        engine::Log::Error("Free-hand gesture mesh: the path has no points");
        return LineMeshBuilder::Export(list);
    }
    // With a distance of 1 and a space of 0.25 the gap is 0.25. A segment of length 2 then keeps
    // 1.5, and dashes on a straight path lie 0.5 apart.
    const double gap = static_cast<double>(minVertexDistance) * vertexSpace;
    const engine::Vector3& scale = transform.localScale();
    // `false` leaves the path open: n points give n - 1 segments, as in ComplexPathMesh.
    for (const geometry::Pair2D& pair : geometry::Pair2D::GetList(complexSlicerPointsList, false))
        if (pair.HasEnds())
            GestureLines::AddShortened(list, *pair.A, *pair.B, gap, scale, lineWidth, zPosition);
    const geometry::Vector2DPtr first = complexSlicerPointsList.front()->Copy();
    const geometry::Vector2DPtr last = complexSlicerPointsList.back()->Copy();
    // A path of one point has no segments and gets both markers in the same place.
    SlicerMeshGenerator::GenerateSquare(list, *first, squareSize, transform, lineEndWidth, zPosition,
                                        endingType, edges);
    SlicerMeshGenerator::GenerateSquare(list, *last, squareSize, transform, lineEndWidth, zPosition,
                                        endingType, edges);
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> ComplexSlicerMeshes::GenerateCutMesh(
    const geometry::PointList& complexSlicerPointsList, float cutSize, const engine::Transform& transform,
    float lineWidth, float zPosition) {
    MeshPieceList list;
    // Create takes a shared list, so the caller's list is copied into a new one.
    const geometry::ComplexCut cut =
        geometry::ComplexCut::Create(std::make_shared<geometry::PointList>(complexSlicerPointsList), cutSize);
    GestureLines::AddPath(list, cut.GetPointsList(1.0f), true, 0.0, transform.localScale(), lineWidth,
                          zPosition);
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> ComplexSlicerMeshes::GenerateTrackerMesh(
    const geometry::Vector2D& pos, const TrackerStateMap& trackerList, const engine::Transform& transform,
    float lineWidth, float zPosition, float squareSize, Dezera2RLineEndingType endingType,
    std::int32_t edges) {
    MeshPieceList list;
    // The marker is drawn with `lineWidth`, as there is no separate end width here, unlike in
    // GenerateMesh.
    SlicerMeshGenerator::GenerateSquare(list, pos, squareSize, transform, lineWidth, zPosition, endingType,
                                        edges);
    const geometry::Vector2DPtr dot = pos.Copy();
    // Both ends are the same point, so the dot is a line of no length.
    GestureLines::AddLine(list, dot, dot, transform.localScale(), lineWidth, zPosition);
    AddTrackerPaths(list, trackerList, pos, transform, lineWidth, zPosition);
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> ComplexSlicerMeshes::GenerateTrackerMesh(const TrackerStateMap& trackerList,
                                                                       const engine::Transform& transform,
                                                                       float lineWidth, float zPosition) {
    MeshPieceList list;
    // Transforming the local origin gives the world position with all parents applied. Its z is
    // dropped, since the depth comes from `zPosition`.
    const engine::Vector3 origin = transform.TransformPoint(engine::Vector3(0.0f));
    AddTrackerPaths(list, trackerList, geometry::Vector2D(origin.x, origin.y), transform, lineWidth,
                    zPosition);
    return LineMeshBuilder::Export(list);
}

std::shared_ptr<engine::Mesh> ComplexSlicerMeshes::GenerateTrailMesh(const geometry::Vector2D&,
                                                                     const TrailStateMap& trailList,
                                                                     const engine::Transform&,
                                                                     float lineWidth, float zPosition,
                                                                     float) {
    MeshPieceList list;
    // The positions go in unconverted, so the controller's scale must not affect the lines either.
    const engine::Vector3 unit(1.0f);
    for (const auto& entry : trailList.entries()) {
        if (!Dezera2R::Live(entry.slicer) || !entry.state) continue;
        geometry::PointList tail;
        for (const TrailPoint& p : entry.state->points)
            if (p.position) tail.push_back(p.position);
        GestureLines::AddPath(list, tail, false, 0.0, unit, lineWidth, zPosition);
    }
    return LineMeshBuilder::Export(list);
}

}  // namespace slicing
