#pragma once
// Ear clipping of an outline, and of an outline with holes bridged into it,
// by the engine's ear clipper. Triangles come out clockwise in the scene's
// y-up frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace geometry {

class EarClipTriangulator {
public:
    // Its own copy of the outline, and of the holes.
    std::vector<engine::Vector2> points;
    std::vector<std::vector<engine::Vector2>> holes;

    explicit EarClipTriangulator(std::vector<engine::Vector2> outline,
                                 std::vector<std::vector<engine::Vector2>> holes = {})
        : points(std::move(outline)), holes(std::move(holes)) {}

    // The ear-clipped mesh at z = 0: the outline's vertices, then each
    // hole's, with texture coordinates u = offset.x + x / scale.x + 0.5
    // (v likewise).
    static std::shared_ptr<engine::Mesh> Create(const std::vector<engine::Vector2>& vertices2D,
                                                const std::vector<std::vector<engine::Vector2>>& holes,
                                                const engine::Vector2& UVScale,
                                                const engine::Vector2& UVOffset);
    static std::shared_ptr<engine::Mesh> Create(const std::vector<engine::Vector2>& vertices2D,
                                                const engine::Vector2& UVScale,
                                                const engine::Vector2& UVOffset) {
        return Create(vertices2D, {}, UVScale, UVOffset);
    }

    // Three indices per triangle, into `points` followed by each hole's
    // points. When no clean ear is left (a self-crossing outline), the
    // triangles found so far, counter-clockwise as found.
    std::vector<std::int32_t> Triangulate() const;

    // Whether p lies in or on the counter-clockwise triangle a, b, c.
    static bool IsPointInTriangle(const engine::Vector2& a, const engine::Vector2& b,
                                  const engine::Vector2& c, const engine::Vector2& p);
};

}  // namespace geometry
