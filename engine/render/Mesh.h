#pragma once
// A mesh: 3D float vertices, texture coordinates, colours and 32-bit
// triangle indices. Clockwise triangles (seen from the camera) are front faces.
// The index list may be split into sub-meshes, each drawn with its own
// material.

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

    // A run of whole triangles of `triangles`.
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
    };
    // Empty: the whole index list is one sub-mesh.
    std::vector<SubMesh> subMeshes;

    void Clear();
    void RecalculateBounds();
    // For a builder that keeps the bounds of the vertices it writes.
    void SetBounds(const Bounds& b) { bounds_ = b; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Whether indices, sub-meshes, uv and colours fit the vertices and
    // indices (logs what is wrong).
    bool Validate() const;

private:
    Bounds bounds_;
};

}  // namespace engine
