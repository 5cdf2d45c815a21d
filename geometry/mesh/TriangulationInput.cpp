/*
 * Finds a position's texture coordinate by scanning the outline and then the holes, comparing
 * squared distances so that no root is taken.
 */
#include "geometry/mesh/TriangulationInput.h"

namespace geometry {

namespace {

float SquaredDistance(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

engine::Vector2 TriangulationInput::ClosestUV(const engine::Vector2& pos) const {
    const engine::Vector2* best = nullptr;
    float bestDistance = 0.0f;
    auto consider = [&](const std::vector<engine::Vector2>& points,
                        const std::vector<engine::Vector2>& coords) {
        // Points without a matching coordinate are left out of the search.
        const std::size_t n = std::min(points.size(), coords.size());
        for (std::size_t i = 0; i < n; ++i) {
            const float d = SquaredDistance(points[i], pos);
            // The null test admits the first point at whatever distance, so bestDistance needs no
            // large starting value.
            if (!best || d < bestDistance) {
                best = &coords[i];
                bestDistance = d;
            }
        }
    };
    consider(vertices, uv);
    for (std::size_t h = 0; h < holes.size() && h < holesUV.size(); ++h) consider(holes[h], holesUV[h]);
    return best ? *best : engine::Vector2(0.0f);
}

}  // namespace geometry
