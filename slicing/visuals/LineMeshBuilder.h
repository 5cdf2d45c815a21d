#pragma once
// Thick textured lines: each segment becomes three quads (a body and two
// square end caps) textured from thirds of one line texture. Shapes are
// built as a MeshPieceList and exported as one mesh owned by the caller.
// Not re-entrant: every call shares the class-level scratch points.

#include <memory>

#include "engine/math/Math.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/visuals/MeshArrays.h"
#include "slicing/visuals/MeshPieceList.h"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace geometry {
class Polygon2D;
}

namespace slicing {

class LineMeshBuilder {
public:
    LineMeshBuilder() = delete;

    // 18 vertices at depth `z`; offsets are divided by the x and y of
    // `transformScale` so the line keeps its width once displayed.
    static MeshArrays CreateLine(const geometry::Pair2D& pair, const engine::Vector3& transformScale,
                                 float lineWidth, float z);
    // One line per edge of the outline, then of each hole, at depth
    // `lineOffset`, with the transform's local scale.
    static std::shared_ptr<engine::Mesh> CreatePolygon(const engine::Transform& transform,
                                                       const geometry::Polygon2D& polygon, float lineOffset,
                                                       float lineWidth, bool connectedLine);
    static std::shared_ptr<engine::Mesh> Export(const MeshPieceList& trianglesList);

    // Draws for this frame only: at the origin (world-space meshes), or
    // placed by the transform's world position, rotation and scale.
    static void Draw(const engine::Mesh& mesh, const engine::Material* material);
    static void Draw(const engine::Mesh& mesh, const engine::Transform& transform,
                     const engine::Material* material);
};

}  // namespace slicing
