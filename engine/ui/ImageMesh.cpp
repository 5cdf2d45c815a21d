/*
 * Turns a rectangle, a uv range and a colour into quads and triangles appended to the caller's
 * mesh, with no state kept between calls. Straight shapes go out through AddQuad, while the radial
 * fills pick a centre, a start angle and a signed sweep and leave the rest to RadialFan. Fills are
 * worked out in unit-square coordinates, and Lerp2 maps the same point into both the rectangle and
 * the uvs, so a partial fill uncovers the picture instead of squashing it.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

Vector2 Lerp2(const Rect& r, const Vector2& t) {
    return {r.x + r.width * t.x, r.y + r.height * t.y};
}

// Where a ray from `p` (inside the unit square) in direction `angle`
// (degrees) leaves the square.
Vector2 ExitPoint(const Vector2& p, float angleDeg) {
    const float a = angleDeg * Mathf::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::max();
    for (int i = 0; i < 2; ++i) {
        // An axis the ray hardly moves along sets no limit. Without this skip, a centre lying on
        // an edge could give t = 0 from a rounding error in the sine or cosine, and the exit point
        // would collapse onto the centre.
        if (std::fabs(d[i]) < 1e-6f) continue;
        const float edge = d[i] > 0.0f ? 1.0f : 0.0f;
        t = std::min(t, (edge - p[i]) / d[i]);
    }
    Vector2 q = p + d * t;
    return {Mathf::Clamp01(q.x), Mathf::Clamp01(q.y)};
}

// A fan around `centre` (unit-square coordinates) from `start` degrees,
// sweeping `sweep` degrees (negative: clockwise), clipped to the square.
void RadialFan(UIMesh& mesh, const Rect& rect, const Rect& uv, const Vector2& centre, float start,
               float sweep, const Color& color) {
    if (std::fabs(sweep) < 1e-4f) return;
    std::vector<float> angles{start};
    // The square's corners seen from the centre, where the outline turns.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - centre;
        if (glm::length(d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Express the corner's angle as an offset along the sweep.
        float off = sweep > 0.0f ? a - start : start - a;
        // The inner fmod can be negative, so adding 360 and reducing again brings the offset into
        // [0, 360). Corners at either end of the sweep are then left out, as the start and end
        // angles already cover them.
        off = std::fmod(std::fmod(off, 360.0f) + 360.0f, 360.0f);
        if (off > 1e-4f && off < std::fabs(sweep) - 1e-4f)
            angles.push_back(sweep > 0.0f ? start + off : start - off);
    }
    // The start angle stays first and only the corners are sorted, in sweep order; the end angle
    // is added afterwards. A full clockwise Radial90 from the bottom-left corner gives 90, 45, 0,
    // hence two triangles.
    std::sort(angles.begin() + 1, angles.end(),
              [&](float x, float y) { return sweep > 0.0f ? x < y : x > y; });
    angles.push_back(start + sweep);
    const auto c = mesh.AddVertex(Lerp2(rect, centre), color, Lerp2(uv, centre));
    std::int32_t prev = -1;
    for (float a : angles) {
        const Vector2 q = ExitPoint(centre, a);
        const auto i = mesh.AddVertex(Lerp2(rect, q), color, Lerp2(uv, q));
        if (prev >= 0) mesh.AddTriangle(c, prev, i);
        prev = i;
    }
}

}  // namespace

void ImageMesh::Simple(UIMesh& mesh, const Rect& rect, const Rect& uv, const Color& color) {
    mesh.AddQuad({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {uv.xMin(), uv.yMin()},
                 {uv.xMax(), uv.yMax()}, color);
}

void ImageMesh::Sliced(UIMesh& mesh, const Rect& rect, const Rect& uv, Vector4 b, const Vector4& ub,
                       bool fillCenter, const Color& color) {
    // Borders wider than the rectangle shrink in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? std::fabs(rect.width) : std::fabs(rect.height);
        // Index axis is left or bottom and axis + 2 is right or top, so each sum pairs opposite
        // borders. Borders of 30 and 10 in a width of 20 become 15 and 5. The uv borders keep
        // their size, so the whole border art is squeezed into the smaller slice.
        const float sum = b[axis] + b[axis + 2];
        if (sum > size && sum > 0.0f) {
            b[axis] *= size / sum;
            b[axis + 2] *= size / sum;
        }
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + b.x, rect.xMax() - b.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b.y, rect.yMax() - b.w, rect.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + ub.x, uv.xMax() - ub.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + ub.y, uv.yMax() - ub.w, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Slices without area are dropped, such as those of a zero border or a middle used up
            // by shrunken borders.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                         color);
        }
}

void ImageMesh::Tiled(UIMesh& mesh, const Rect& rect, const Rect& uv, Vector2 tile, const Color& color) {
    const float w = std::fabs(rect.width), h = std::fabs(rect.height);
    // Written as a negated comparison so that not-a-number fails it too; such sizes draw one
    // stretched quad.
    if (!(tile.x > 0.0f) || !(tile.y > 0.0f) || !std::isfinite(tile.x) || !std::isfinite(tile.y)) {
        Simple(mesh, rect, uv, color);
        return;
    }
    // A tiny tile over a big rectangle grows, so the mesh stays bounded.
    constexpr float kMaxTiles = 16384.0f;
    const float count = std::ceil(w / tile.x) * std::ceil(h / tile.y);
    // Both axes grow by the same factor, which keeps the tile's proportions. A 1 by 1 tile over
    // 1000 by 1000 gives a count of 1000000 and a factor of 7.8125, so 128 columns by 128 rows.
    if (count > kMaxTiles) tile *= std::sqrt(count / kMaxTiles);
    const int columns = static_cast<int>(std::ceil(w / tile.x)),
              rows = static_cast<int>(std::ceil(h / tile.y));
    for (int j = 0; j < rows; ++j) {
        const float y = static_cast<float>(j) * tile.y, th = std::min(tile.y, h - y);
        for (int i = 0; i < columns; ++i) {
            // The last column takes what is left: width 250 with 100-wide tiles makes three
            // columns, the third 50 wide and using half of the uv width.
            const float x = static_cast<float>(i) * tile.x, tw = std::min(tile.x, w - x);
            const Vector2 p0{rect.xMin() + x, rect.yMin() + y};
            mesh.AddQuad(p0, p0 + Vector2{tw, th}, {uv.xMin(), uv.yMin()},
                         {uv.xMin() + uv.width * tw / tile.x, uv.yMin() + uv.height * th / tile.y}, color);
        }
    }
}

void ImageMesh::Filled(UIMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, float amount,
                       int origin, bool clockwise, const Color& color) {
    // Infinity counts as 0 as well, not as a full fill.
    const float f = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
    if (f <= 0.0f) return;
    // Angles grow counterclockwise, so a clockwise sweep is negative.
    const float sign = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            const int axis = method == FillMethod::Horizontal ? 0 : 1;
            Vector2 lo{0, 0}, hi{1, 1};
            // Origin 1 anchors the fill at the far edge: an amount of 0.25 covers 0.75 to 1. Other
            // values fill from the near edge.
            if (origin == 1)
                lo[axis] = 1.0f - f;
            else
                hi[axis] = f;
            mesh.AddQuad(Lerp2(rect, lo), Lerp2(rect, hi), Lerp2(uv, lo), Lerp2(uv, hi), color);
            break;
        }
        case FillMethod::Radial90: {
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            const int o = std::clamp(origin, 0, 3);
            // The inward angle points along the diagonal into the square; stepping back half of
            // the full sweep lands on one of the corner's two edges.
            RadialFan(mesh, rect, uv, corners[o], inward[o] - sign * 45.0f, sign * 90.0f * f, color);
            break;
        }
        case FillMethod::Radial180: {
            static const Vector2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = std::clamp(origin, 0, 3);
            // The same half-sweep step from an edge's midpoint: Bottom, clockwise, starts at 90 +
            // 90 = 180 degrees and at full amount ends at 0.
            RadialFan(mesh, rect, uv, mids[o], inward[o] - sign * 90.0f, sign * 180.0f * f, color);
            break;
        }
        case FillMethod::Radial360: {
            static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // Bottom, Right, Top, Left
            RadialFan(mesh, rect, uv, {0.5f, 0.5f}, starts[std::clamp(origin, 0, 3)], sign * 360.0f * f,
                      color);
            break;
        }
    }
}

}  // namespace engine
