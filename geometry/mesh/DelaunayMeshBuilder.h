#pragma once
// Meshes of polygons with holes by constrained Delaunay triangulation. The
// triangulation library stays behind this class (DelaunayMeshBuilder.cpp);
// its failures reach the caller as geometry::cdt::TriangulationError.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "geometry/mesh/TriangulationInput.h"

namespace geometry {

class DelaunayMeshBuilder {
public:
    // The triangulated mesh: a bare triangle (or a triangle whose fourth
    // point repeats the first) skips the library. Triangles are clockwise
    // in the scene frame; each vertex takes the texture coordinate of the
    // nearest input vertex.
    static std::shared_ptr<engine::Mesh> CreateMesh(const TriangulationInput& input);
    // The first three outline vertices as one triangle, indices 0, 1, 2.
    static std::shared_ptr<engine::Mesh> CreateTriangle(const TriangulationInput& input);
    // Vertices at z = 0 with the given triangles and texture coordinates
    // (none when `uv` is null); bounds recalculated.
    static std::shared_ptr<engine::Mesh> CreateMesh(const std::vector<engine::Vector2>& vertices,
                                                    const std::vector<std::int32_t>& indices,
                                                    const std::vector<engine::Vector2>* uv);
};

}  // namespace geometry
