/*
 * Builds a flat mesh from an outline and its holes by passing widened copies of the rings to the
 * engine's ear clipper. Create refuses an unusable texture scale, lets a temporary triangulator
 * find the indices, then adds the vertices and their texture coordinates. The two halves meet only
 * through ring order: Triangulate numbers the outline first and then each hole, and Create must
 * append them in that order.
 */
#include "geometry/mesh/EarClipTriangulator.h"

#include <algorithm>

#include "engine/math/EarClipping.h"
#include "geometry/mesh/TextureMapping.h"

namespace geometry {

namespace {

using engine::EarClipping;

std::vector<EarClipping::Point> Widen(const std::vector<engine::Vector2>& ring) {
    return {ring.begin(), ring.end()};
}

}  // namespace

std::shared_ptr<engine::Mesh> EarClipTriangulator::Create(
    const std::vector<engine::Vector2>& vertices2D, const std::vector<std::vector<engine::Vector2>>& holes,
    const engine::Vector2& UVScale, const engine::Vector2& UVOffset) {
    if (!TextureMapping::CheckScale(UVScale, "EarClipTriangulator")) return nullptr;
    const EarClipTriangulator triangulator(vertices2D, holes);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->triangles = triangulator.Triangulate();
    auto add = [&](const std::vector<engine::Vector2>& ring) {
        for (const engine::Vector2& p : ring) {
            mesh->vertices.emplace_back(p.x, p.y, 0.0f);
            mesh->uv.push_back(TextureMapping::Coordinate(p, UVScale, UVOffset));
        }
    };
    // With a 4-point outline and a 3-point hole, the hole's vertices become 4 to 6, as the indices
    // expect.
    add(vertices2D);
    for (const auto& hole : holes) add(hole);
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<std::int32_t> EarClipTriangulator::Triangulate() const {
    std::vector<std::vector<EarClipping::Point>> wideHoles;
    wideHoles.reserve(holes.size());
    for (const auto& hole : holes) wideHoles.push_back(Widen(hole));
    const EarClipping::Result clipped =
        EarClipping::Triangulate(Widen(points), wideHoles, EarClipping::WhenStuck::Stop);

    std::vector<std::int32_t> indices;
    indices.reserve(3 * clipped.triangles.size());
    // Triangles (0, 1, 2) and (0, 2, 3) are listed as 0 1 2 0 2 3; the reversal makes that 3 2 0 2
    // 1 0.
    for (const EarClipping::Triangle& t : clipped.triangles)
        indices.insert(indices.end(), t.begin(), t.end());
    // Reversing the whole list turns each counter-clockwise triangle
    // clockwise; a partial result stays as found.
    if (clipped.complete) std::reverse(indices.begin(), indices.end());
    return indices;
}

bool EarClipTriangulator::IsPointInTriangle(const engine::Vector2& a, const engine::Vector2& b,
                                            const engine::Vector2& c, const engine::Vector2& p) {
    return EarClipping::InTriangle(p, a, b, c);
}

}  // namespace geometry
