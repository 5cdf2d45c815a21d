/*
 * Builds the meshes of point, polygon and creation gestures, plus the end markers that
 * LinearSlicerMeshes also uses. The helpers GenerateSquare and AddPolygonShape only append pieces
 * to a list passed by the caller; the methods that return a mesh own a list and export it once at
 * the end. Coordinates are used as given, and the transform supplies just the local scale for line
 * width.
 */
#include "slicing/visuals/SlicerMeshGenerator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "slicing/visuals/GestureLines.h"
#include "slicing/visuals/LineMeshBuilder.h"

namespace slicing {

using geometry::Vector2D;
using geometry::Vector2DPtr;

namespace {

constexpr float kDegToRad = 0.017453292f;

Vector2DPtr At(double x, double y) {
    return geometry::MakePoint(x, y);
}

}  // namespace

void SlicerMeshGenerator::GenerateSquare(MeshPieceList& trianglesList, const Vector2D& point, float size,
                                         const engine::Transform& transform, float width, float z,
                                         Dezera2RLineEndingType endingType, std::int32_t edges) {
    const engine::Vector3& scale = transform.localScale();
    const double x = point.x, y = point.y, s = size;
    // Four separate lines form the sides. For point (0, 0) and size 1 they join the corners (-1,
    // -1), (1, -1), (1, 1) and (-1, 1). Any other ending type falls through to the circle.
    if (endingType == Dezera2RLineEndingType::Square) {
        GestureLines::AddLine(trianglesList, At(x - s, y - s), At(x + s, y - s), scale, width, z);
        GestureLines::AddLine(trianglesList, At(x - s, y - s), At(x - s, y + s), scale, width, z);
        GestureLines::AddLine(trianglesList, At(x + s, y + s), At(x + s, y - s), scale, width, z);
        GestureLines::AddLine(trianglesList, At(x + s, y + s), At(x - s, y + s), scale, width, z);
        return;
    }
    // No edges means no marker, and this also keeps the division below from dividing by zero.
    if (edges <= 0) return;
    const float step = 360.0f / static_cast<float>(edges);
    for (std::int32_t i = 0; i < edges; ++i) {
        // Each line runs from the previous angle to the current one, so the ring closes without a
        // special last step. With 4 edges the step is 90 degrees: the first line goes from -90 to
        // 0 and the last from 180 to 270, which is the starting point again.
        const float a = step * static_cast<float>(i - 1) * kDegToRad;
        const float b = step * static_cast<float>(i) * kDegToRad;
        GestureLines::AddLine(trianglesList, At(x + s * std::cos(a), y + s * std::sin(a)),
                              At(x + s * std::cos(b), y + s * std::sin(b)), scale, width, z);
    }
}

std::shared_ptr<engine::Mesh> SlicerMeshGenerator::GeneratePointMesh(const geometry::Pair2D& linearPair,
                                                                     const engine::Transform& transform,
                                                                     float lineWidth, float zPosition) {
    MeshPieceList list;
    list.Add(LineMeshBuilder::CreateLine(linearPair, transform.localScale(), lineWidth, zPosition));
    return LineMeshBuilder::Export(list);
}

void SlicerMeshGenerator::AddPolygonShape(MeshPieceList& list, const Vector2D& pos,
                                          geometry::Polygon2D::PolygonType polygonType, float polygonSize,
                                          float minVertexDistance, const engine::Transform& transform,
                                          float lineWidth, float zPosition) {
    geometry::Polygon2DPtr shape = geometry::Polygon2D::Create(polygonType, polygonSize);
    // A type that yields no shape leaves the list as it was, so GeneratePolygonMesh then exports
    // an empty list.
    if (!shape) return;
    shape = shape->ToOffset(pos);
    // The path receives a fifth of minVertexDistance, for example 0.2 for a distance of 1. The
    // drawn path in GenerateCreateMesh uses the same fraction, so change both together.
    GestureLines::AddPath(list, *shape->points, true, minVertexDistance / 5.0, transform.localScale(),
                          lineWidth, zPosition);
}

std::shared_ptr<engine::Mesh> SlicerMeshGenerator::GeneratePolygonMesh(
    const Vector2D& pos, geometry::Polygon2D::PolygonType polygonType, float polygonSize,
    float minVertexDistance, const engine::Transform& transform, float lineWidth, float zPosition) {
    MeshPieceList list;
    AddPolygonShape(list, pos, polygonType, polygonSize, minVertexDistance, transform, lineWidth, zPosition);
    return LineMeshBuilder::Export(list);
}

// Works in one of two ways. Any type but Complex draws the preset polygon at pos and leaves
// linearPair and the marker settings unused. Complex ignores pos and the polygon settings and
// draws the gesture's own points with a marker at each end.
std::shared_ptr<engine::Mesh> SlicerMeshGenerator::GenerateCreateMesh(
    const Vector2D& pos, geometry::Polygon2D::PolygonType polygonType, float polygonSize,
    CreateType createType, const geometry::PointList& complexSlicerPointsList, geometry::Pair2D& linearPair,
    float minVertexDistance, const engine::Transform& transform, float lineWidth, float zPosition,
    float squareSize, Dezera2RLineEndingType endingType, std::int32_t edges) {
    MeshPieceList list;
    if (createType != CreateType::Complex) {
        AddPolygonShape(list, pos, polygonType, polygonSize, minVertexDistance, transform, lineWidth,
                        zPosition);
        return LineMeshBuilder::Export(list);
    }
    // The empty test must come first, because front and back need at least one element. On this
    // exit linearPair keeps its former ends. Only the first and last points are checked for null
    // here.
    if (complexSlicerPointsList.empty() || !complexSlicerPointsList.front() ||
        !complexSlicerPointsList.back())
        return LineMeshBuilder::Export(list);
    // Copies keep the pair independent of the path, so moving an end later does not shift the
    // drawn points. A path of one point puts both markers in the same place.
    linearPair.A = complexSlicerPointsList.front()->Copy();
    linearPair.B = complexSlicerPointsList.back()->Copy();
    GenerateSquare(list, *linearPair.A, squareSize, transform, lineWidth, zPosition, endingType, edges);
    GenerateSquare(list, *linearPair.B, squareSize, transform, lineWidth, zPosition, endingType, edges);
    GestureLines::AddPath(list, complexSlicerPointsList, true, minVertexDistance / 5.0,
                          transform.localScale(), lineWidth, zPosition);
    return LineMeshBuilder::Export(list);
}

// Hands the work to LineMeshBuilder, which makes its own pieces; lineOffset becomes the depth of
// the lines.
std::shared_ptr<engine::Mesh> SlicerMeshGenerator::GeneratePolygon2DMesh(const engine::Transform& transform,
                                                                         const geometry::Polygon2D& polygon,
                                                                         float lineOffset, float lineWidth,
                                                                         bool connectedLine) {
    return LineMeshBuilder::CreatePolygon(transform, polygon, lineOffset, lineWidth, connectedLine);
}

}  // namespace slicing
