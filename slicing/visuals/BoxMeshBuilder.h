#pragma once
// A textured square around the origin, as one mesh piece.

#include "slicing/visuals/MeshArrays.h"

namespace slicing {

class BoxMeshBuilder {
public:
    BoxMeshBuilder() = delete;

    // Six vertices at depth 0 spanning [-size, size] on both axes; texture
    // coordinates inset by 1/32.
    static MeshArrays CreateBox(float size);
};

}  // namespace slicing
