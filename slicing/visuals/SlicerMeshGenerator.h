#pragma once
// Meshes of point, polygon and creation gestures, and the end markers that
// every gesture mesh puts at its ends.

#include <cstdint>
#include <memory>

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/gestures/CreateType.h"
#include "slicing/visuals/Dezera2RLineEndingType.h"
#include "slicing/visuals/MeshPieceList.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace slicing {

class SlicerMeshGenerator {
public:
    SlicerMeshGenerator() = delete;

    // A square of half-size `size` or a circle of radius `size` with
    // `edges` lines around `point`.
    static void GenerateSquare(MeshPieceList& trianglesList, const geometry::Vector2D& point, float size,
                               const engine::Transform& transform, float width, float z,
                               Dezera2RLineEndingType endingType, std::int32_t edges);
    static std::shared_ptr<engine::Mesh> GeneratePointMesh(const geometry::Pair2D& linearPair,
                                                           const engine::Transform& transform,
                                                           float lineWidth, float zPosition);
    static std::shared_ptr<engine::Mesh> GeneratePolygonMesh(const geometry::Vector2D& pos,
                                                             geometry::Polygon2D::PolygonType polygonType,
                                                             float polygonSize, float minVertexDistance,
                                                             const engine::Transform& transform,
                                                             float lineWidth, float zPosition);
    // With a drawn path, sets the pair's ends to copies of the path's first
    // and last points.
    static std::shared_ptr<engine::Mesh> GenerateCreateMesh(
        const geometry::Vector2D& pos, geometry::Polygon2D::PolygonType polygonType, float polygonSize,
        CreateType createType, const geometry::PointList& complexSlicerPointsList,
        geometry::Pair2D& linearPair, float minVertexDistance, const engine::Transform& transform,
        float lineWidth, float zPosition, float squareSize, Dezera2RLineEndingType endingType,
        std::int32_t edges);
    static std::shared_ptr<engine::Mesh> GeneratePolygon2DMesh(const engine::Transform& transform,
                                                               const geometry::Polygon2D& polygon,
                                                               float lineOffset, float lineWidth,
                                                               bool connectedLine);

private:
    static void AddPolygonShape(MeshPieceList& list, const geometry::Vector2D& pos,
                                geometry::Polygon2D::PolygonType polygonType, float polygonSize,
                                float minVertexDistance, const engine::Transform& transform, float lineWidth,
                                float zPosition);
};

}  // namespace slicing
