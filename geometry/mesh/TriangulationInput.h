#pragma once
// What the Delaunay path triangulates: the outline and the holes as float
// points, each with its texture coordinate.

#include <vector>

#include "engine/math/Math.h"

namespace geometry {

class TriangulationInput {
public:
    std::vector<engine::Vector2> vertices;
    std::vector<std::vector<engine::Vector2>> holes;
    std::vector<engine::Vector2> uv;
    std::vector<std::vector<engine::Vector2>> holesUV;

    // The texture coordinate of the input vertex nearest to `pos`: outline
    // vertices first, then the holes in order; on a tie the earliest wins.
    // (0, 0) for an input without vertices.
    engine::Vector2 ClosestUV(const engine::Vector2& pos) const;
};

}  // namespace geometry
