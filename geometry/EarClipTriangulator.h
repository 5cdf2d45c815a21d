#pragma once
// Ear clipping of a simple outline (holes are not supported). Triangles come
// out clockwise in the scene's y-up frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace geometry {

class EarClipTriangulator {
public:
    // Its own copy of the outline.
    std::vector<engine::Vector2> points;

    explicit EarClipTriangulator(std::vector<engine::Vector2> outline) : points(std::move(outline)) {}

    // The ear-clipped mesh of the outline at z = 0, with texture coordinates
    // u = offset.x + x / scale.x + 0.5 (v likewise).
    static std::shared_ptr<engine::Mesh> Create(const std::vector<engine::Vector2>& vertices2D,
                                                const engine::Vector2& UVScale,
                                                const engine::Vector2& UVOffset);

    // Three indices per triangle. When no ear turns up within the try
    // budget, the triangles found so far, counter-clockwise as found.
    std::vector<std::int32_t> Triangulate() const;

    // Half the sum of p[i-1] x p[i] from the closing edge: positive when the
    // outline runs counter-clockwise.
    float GetSignedArea() const;
    // Whether corner v of u, v, w (positions in `order`, first m in use)
    // turns left and holds no other remaining corner.
    bool IsEar(int u, int v, int w, int m, const std::vector<int>& order) const;
    // Whether p lies in or on the counter-clockwise triangle a, b, c.
    static bool IsPointInTriangle(const engine::Vector2& a, const engine::Vector2& b,
                                  const engine::Vector2& c, const engine::Vector2& p);
};

}  // namespace geometry
