#pragma once
// Vertices and texture coordinates of one piece of a line mesh: every three
// consecutive vertices are one triangle, no vertex is shared.

#include <cstddef>
#include <vector>

#include "engine/math/Math.h"

namespace slicing {

class MeshArrays {
public:
    std::vector<engine::Vector2> uv;
    std::vector<engine::Vector3> vertices;

    explicit MeshArrays(std::size_t count) : uv(count), vertices(count) {}
};

}  // namespace slicing
