#pragma once
// A mesh: 3D float vertices, texture coordinates, colours and 32-bit
// triangle indices. Clockwise triangles (seen from the camera) are front faces.

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

class Mesh : public Asset {
public:
    static constexpr const char* kAssetType = "Mesh";

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::int32_t> triangles;

    void Clear();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Whether indices, uv and colours fit the vertices (logs what is wrong).
    bool Validate() const;

private:
    Bounds bounds_;
};

}  // namespace engine
