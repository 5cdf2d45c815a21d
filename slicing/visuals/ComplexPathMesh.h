#pragma once
// The meshes of one free-hand path (its border and its fill) kept from frame
// to frame. A held drag adds a point or two per frame, so only the segments
// whose ends changed and the last end marker are built again; each result is
// the mesh that ComplexSlicerMeshes::GenerateMesh builds for the same path,
// vertex for vertex. Points are compared by value, so a path that is copied,
// edited or restarted is handled too, from its first changed point on.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/visuals/Dezera2RLineEndingType.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace slicing {

class ComplexPathMesh {
public:
    static constexpr int layerCount = 2;

    // The path of this frame: `points` followed by `end` when it is set.
    // Keeps the segments of every layer up to the first changed point.
    void SetPath(const geometry::PointList& points, const geometry::Vector2DPtr& end);
    // The mesh of layer `layer` (0 .. layerCount - 1) for the path of the
    // last SetPath, which must be the one passed again here, built with
    // ComplexSlicerMeshes::GenerateMesh's arguments. The same mesh object is
    // returned frame after frame while no one else holds it; a mesh still
    // held elsewhere stays as it was and a copy is updated instead.
    std::shared_ptr<engine::Mesh> Generate(int layer, const geometry::PointList& points,
                                           const geometry::Vector2DPtr& end,
                                           const engine::Transform& transform, float lineWidth,
                                           float minVertexDistance, float zPosition, float squareSize,
                                           float lineEndWidth, float vertexSpace,
                                           Dezera2RLineEndingType endingType, std::int32_t edges);

private:
    // Bit patterns of a point's coordinates (so -0 and NaN compare as
    // drawn); `present` is false for a missing point.
    struct PointKey {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        bool present = false;
        bool operator==(const PointKey&) const = default;
    };
    // The running lowest and highest vertex, as Mesh::RecalculateBounds
    // scans them.
    struct Extent {
        engine::Vector3 lo{0.0f};
        engine::Vector3 hi{0.0f};
        bool any = false;
        void Add(const std::vector<engine::Vector3>& vertices, std::size_t from);
    };
    // Every argument but the points, as bit patterns.
    using Look = std::array<std::uint32_t, 11>;
    struct Layer {
        std::shared_ptr<engine::Mesh> mesh;
        Look look{};
        std::vector<std::size_t> segmentEnds;  // vertex count after each kept segment
        std::vector<Extent> segmentExtents;    // extent after each kept segment
        PointKey firstKey;                     // where the first marker was built
        std::vector<engine::Vector3> firstMarkerVertices;
        std::vector<engine::Vector2> firstMarkerUv;
        void Keep(std::size_t segments);
    };

    std::vector<PointKey> points_;  // the path of the last SetPath
    std::array<Layer, layerCount> layers_;
};

}  // namespace slicing
