/*
 * Turns a polyline into separate quads, one per segment, each with four vertices and two triangles
 * of its own. Width and colour are blended by segment index, not by length along the line.
 */
#include "engine/render/LineStrip.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

static Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void AppendLineStrip(DrawBatch& b, const std::vector<Vector3>& pts, float w0, float w1, const Color& c0,
                     const Color& c1, bool loop, std::optional<Vector3> eye) {
    const size_t n = pts.size();
    if (n < 2) return;
    // A loop adds the segment from the last point back to the first: three points give three
    // segments, and the modulo below wraps to point 0.
    const size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vector3& a = pts[i];
        const Vector3& c = pts[(i + 1) % n];
        Vector3 side;
        if (eye) {
            // Perpendicular to both the segment and the direction from its midpoint to the eye, so
            // the quad's flat side faces the eye.
            side = Normalized(glm::cross(c - a, *eye - (a + c) * 0.5f));
            if (side == Vector3(0.0f)) continue;  // seen end on, or of no length
        } else {
            // Depth is ignored here, so a segment running only along z has no direction and is
            // skipped.
            const Vector2 d = Normalized(Vector2(c - a));
            if (d == Vector2(0.0f)) continue;
            side = Vector3(-d.y, d.x, 0.0f);
        }
        const float ta = static_cast<float>(i) / static_cast<float>(segments);
        const float tc = static_cast<float>(i + 1) / static_cast<float>(segments);
        // Half the width goes to each side. From 0.1 to 0.5 over four segments, the second one
        // runs from width 0.2 to 0.3.
        const Vector3 na = side * ((w0 + (w1 - w0) * ta) * 0.5f);
        const Vector3 nc = side * ((w0 + (w1 - w0) * tc) * 0.5f);
        // Indices start after the vertices already in the batch, so strips can be added one after
        // another.
        const auto base = static_cast<std::int32_t>(b.vertices.size());
        const Color ca = Mix(c0, c1, ta), cc = Mix(c0, c1, tc);
        b.vertices.push_back({a - na, ca, {ta, 0}});
        b.vertices.push_back({a + na, ca, {ta, 1}});
        b.vertices.push_back({c + nc, cc, {tc, 1}});
        b.vertices.push_back({c - nc, cc, {tc, 0}});
        for (std::int32_t k : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + k);
    }
}

std::optional<Vector3> LineFacingEye(const Camera& camera) {
    if (camera.orthographic) return std::nullopt;
    return camera.transform()->position();
}

}  // namespace engine
