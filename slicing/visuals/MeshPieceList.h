#pragma once
// The pieces of one line mesh in insertion order, with their vertex total.

#include <cstdint>
#include <vector>

#include "slicing/visuals/MeshArrays.h"

namespace slicing {

class MeshPieceList {
public:
    std::vector<MeshArrays> pieces;
    std::int32_t verticesCount = 0;

    void Add(MeshArrays m);
};

}  // namespace slicing
