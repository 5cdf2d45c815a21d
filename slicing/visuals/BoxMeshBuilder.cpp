/*
 * Builds a square as two triangles of three vertices each, so the two corners on the diagonal
 * appear twice.
 */
#include "slicing/visuals/BoxMeshBuilder.h"

namespace slicing {

MeshArrays BoxMeshBuilder::CreateBox(float size) {
    constexpr float lo = 1.0f / 32.0f;
    constexpr float hi = 31.0f / 32.0f;
    // `size` is half the side: 2 gives a square 4 wide.
    const float s = size;
    MeshArrays m(6);
    m.vertices = {{-s, -s, 0.0f}, {s, -s, 0.0f}, {s, s, 0.0f}, {s, s, 0.0f}, {-s, s, 0.0f}, {-s, -s, 0.0f}};
    m.uv = {{lo, lo}, {hi, lo}, {hi, hi}, {hi, hi}, {lo, hi}, {lo, lo}};
    return m;
}

}  // namespace slicing
