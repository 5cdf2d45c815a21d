/*
 * Builds a mesh from an outline by cutting off one corner at a time. Create checks the texture
 * scale, has Triangulate produce the indices and copies the outline's points one for one, so that
 * the indices fit the mesh's vertices. Triangulate works on a shrinking list of positions into
 * `points`, which itself stays unchanged, and asks IsEar whether a corner may go.
 */
#include "geometry/EarClipTriangulator.h"

#include <algorithm>
#include <limits>

#include "geometry/TextureMapping.h"

namespace geometry {

namespace {

// Positive when b points counter-clockwise of a, zero when the two are parallel.
float Cross(const engine::Vector2& a, const engine::Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::shared_ptr<engine::Mesh> EarClipTriangulator::Create(const std::vector<engine::Vector2>& vertices2D,
                                                          const engine::Vector2& UVScale,
                                                          const engine::Vector2& UVOffset) {
    if (!TextureMapping::CheckScale(UVScale, "EarClipTriangulator")) return nullptr;
    const EarClipTriangulator triangulator(vertices2D);
    auto mesh = std::make_shared<engine::Mesh>();
    // Fewer than three points give no triangles, and an outline that runs out of ears gives only
    // some; the mesh is returned in both cases.
    mesh->triangles = triangulator.Triangulate();
    mesh->vertices.reserve(vertices2D.size());
    mesh->uv.reserve(vertices2D.size());
    for (const engine::Vector2& p : vertices2D) {
        mesh->vertices.emplace_back(p.x, p.y, 0.0f);
        mesh->uv.push_back(TextureMapping::Coordinate(p, UVScale, UVOffset));
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<std::int32_t> EarClipTriangulator::Triangulate() const {
    std::vector<std::int32_t> indices;
    const int n = static_cast<int>(points.size());
    if (n < 3) return indices;

    std::vector<int> order(static_cast<std::size_t>(n));
    // IsEar accepts left turns only, so `order` must run counter-clockwise; an outline that runs
    // the other way is listed backwards.
    if (GetSignedArea() > 0.0f) {
        for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    } else {
        for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = n - 1 - i;
    }

    int m = n;
    // Two full rounds over the remaining corners without an ear end the search; each ear found
    // sets the budget anew.
    int budget = 2 * m;
    for (int v = m - 1; m > 2;) {
        if (budget <= 0) return indices;  // no ear: a self-crossing or degenerate outline
        --budget;
        // u, v, w are neighbouring positions that wrap at m. For the square (0,0), (1,0), (1,1),
        // (0,1) the first try is 3, 0, 1, which is an ear; 1, 2, 3 follows.
        int u = v;
        if (u >= m) u = 0;
        v = u + 1;
        if (v >= m) v = 0;
        int w = v + 1;
        if (w >= m) w = 0;
        if (IsEar(u, v, w, m, order)) {
            indices.push_back(order[static_cast<std::size_t>(u)]);
            indices.push_back(order[static_cast<std::size_t>(v)]);
            indices.push_back(order[static_cast<std::size_t>(w)]);
            // Erasing v moves its successor into position v, so the next try starts with that
            // corner as u.
            order.erase(order.begin() + v);
            --m;
            budget = 2 * m;
        }
    }
    // Reversing the whole list turns each triangle clockwise and also puts the last one first: 3 0
    // 1 1 2 3 becomes 3 2 1 1 0 3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

float EarClipTriangulator::GetSignedArea() const {
    const std::size_t n = points.size();
    // Without points, n - 1 below would wrap around.
    if (n == 0) return 0.0f;
    float area = 0.0f;
    for (std::size_t p = n - 1, q = 0; q < n; p = q++)
        area += points[p].x * points[q].y - points[q].x * points[p].y;
    return area * 0.5f;
}

bool EarClipTriangulator::IsEar(int u, int v, int w, int m, const std::vector<int>& order) const {
    const engine::Vector2& a = points[static_cast<std::size_t>(order[static_cast<std::size_t>(u)])];
    const engine::Vector2& b = points[static_cast<std::size_t>(order[static_cast<std::size_t>(v)])];
    const engine::Vector2& c = points[static_cast<std::size_t>(order[static_cast<std::size_t>(w)])];
    // Asks for a cross product above zero, so straight or folded-back corners are no ears; written
    // as a negation, it refuses NaN too.
    if (!((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= std::numeric_limits<float>::denorm_min()))
        return false;
    for (int p = 0; p < m; ++p) {
        // The corners are skipped by position, not by place: another point with the same
        // coordinates as a corner still counts as inside.
        if (p == u || p == v || p == w) continue;
        if (IsPointInTriangle(a, b, c, points[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])]))
            return false;
    }
    return true;
}

bool EarClipTriangulator::IsPointInTriangle(const engine::Vector2& a, const engine::Vector2& b,
                                            const engine::Vector2& c, const engine::Vector2& p) {
    return Cross(c - b, p - b) >= 0.0f && Cross(b - a, p - a) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

}  // namespace geometry
