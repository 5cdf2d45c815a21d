/*
 * Draws an image with a circular or rectangular hole by building geometry around the hole.
 * OnPopulateMesh reads the hole from the material and converts it to this rectangle's units; the
 * circle and rectangle functions describe it as rows of height and half width, and ProfileHoleMesh
 * fills everything outside those rows. An empty hole goes the same way and leaves the rectangle
 * fully covered.
 */
#include "engine/ui/HoleMaskImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HoleMaskImage);

namespace {

// A quad by its corners (bottom-left, top-left, top-right, bottom-right),
// skipped when it has no width.
void AddQuad(UIMesh& mesh, const Rect& rect, const Color& color, const Vector2 (&p)[4]) {
    // Tests the top and the bottom width together, so a quad that narrows to a point at one end is
    // still drawn.
    if (std::max(p[2].x - p[1].x, p[3].x - p[0].x) <= 0.0f || p[1].y <= p[0].y) return;
    const std::int32_t first = static_cast<std::int32_t>(mesh.vertices.size());
    // Texture coordinates follow the position in the whole rectangle, so the pieces join up as one
    // image. This divides by the rectangle's size, which callers must have checked to be positive.
    for (const Vector2& q : p)
        mesh.AddVertex(q, color, {(q.x - rect.xMin()) / rect.width, (q.y - rect.yMin()) / rect.height});
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void HoleMaskImage::Fields(FieldVisitor& v) {
    Image::Fields(v);
    v.Field("material", material);
}

// Needs at least one row, with heights that do not fall. It fills full-width bands below and above
// the hole, then one quad on each side of it for every strip between two rows.
void HoleMaskImage::ProfileHoleMesh(UIMesh& mesh, const Rect& rect, float cx,
                                    const std::vector<std::pair<float, float>>& rows, const Color& color) {
    const float x0 = rect.xMin(), x1 = rect.xMax(), y0 = rect.yMin(), y1 = rect.yMax();
    auto band = [&](float lo, float hi) {
        AddQuad(mesh, rect, color, {{x0, lo}, {x0, hi}, {x1, hi}, {x1, lo}});
    };
    // For a hole wholly above the rectangle both values clamp to y1: the lower band then covers
    // everything and the upper one is dropped as flat.
    const float bottom = std::clamp(rows.front().first, y0, y1), top = std::clamp(rows.back().first, y0, y1);
    band(y0, bottom);
    band(top, y1);
    auto clampX = [&](float x) { return std::clamp(x, x0, x1); };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto [ya, wa] = rows[i - 1];
        const auto [yb, wb] = rows[i];
        const float lo = std::max(ya, y0), hi = std::min(yb, y1);
        // Skips strips outside the rectangle and strips without height, which also keeps the
        // division in the next step from being by zero.
        if (!(hi > lo)) continue;
        // Half width where the strip is cut by the rectangle's edge: between (0, 10) and (10, 20),
        // a cut at y = 5 gives 15.
        auto at = [&](float y) { return wa + (wb - wa) * (y - ya) / (yb - ya); };
        const float wl = at(lo), wh = at(hi);
        // Clamping collapses a side that has no room, such as the left one when the hole reaches
        // past x0.
        AddQuad(mesh, rect, color, {{x0, lo}, {x0, hi}, {clampX(cx - wh), hi}, {clampX(cx - wl), lo}});
        AddQuad(mesh, rect, color, {{clampX(cx + wl), lo}, {clampX(cx + wh), hi}, {x1, hi}, {x1, lo}});
    }
}

void HoleMaskImage::CircleHoleMesh(UIMesh& mesh, const Rect& rect, const Vector2& c, float r,
                                   const Color& color) {
    if (!(rect.width > 0.0f && rect.height > 0.0f)) return;
    if (!(r > 0.0f) || !std::isfinite(r) || !IsFinite(c)) r = 0.0f;
    std::vector<std::pair<float, float>> rows;
    rows.reserve(kCircleStrips + 1);
    // Rows are spaced by equal angles from the lowest point to the highest, so strips are thinner
    // near both ends, where the width changes fastest. At i = 32 the angle is half of pi, giving
    // height c.y and half width r.
    for (int i = 0; i <= kCircleStrips; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / kCircleStrips;
        rows.emplace_back(c.y - r * std::cos(a), r * std::sin(a));
    }
    ProfileHoleMesh(mesh, rect, IsFinite(c) ? c.x : 0.0f, rows, color);
}

void HoleMaskImage::RectHoleMesh(UIMesh& mesh, const Rect& rect, const Vector2& c, const Vector2& half,
                                 const Color& color) {
    if (!(rect.width > 0.0f && rect.height > 0.0f)) return;
    Vector2 h = half;
    if (!(h.x > 0.0f && h.y > 0.0f) || !IsFinite(h) || !IsFinite(c)) h = {0.0f, 0.0f};
    const Vector2 at = IsFinite(c) ? c : Vector2{0.0f, 0.0f};
    // Two rows of equal half width make one straight strip. With h at zero both rows share a
    // height, so the strip is skipped and the two bands meet.
    ProfileHoleMesh(mesh, rect, at.x, {{at.y - h.y, h.x}, {at.y + h.y, h.x}}, color);
}

void HoleMaskImage::OnPopulateMesh(UIMesh& mesh) {
    const bool circle = material && material->shader == kCircleShader;
    const bool box = material && material->shader == kRectShader;
    const RectTransform* rt = rectTransform();
    if ((!circle && !box) || !rt) {
        Image::OnPopulateMesh(mesh);
        return;
    }
    // The hole from the root canvas's units into this rectangle's.
    const Vector4 centre = material->GetVector(kCenter);
    Vector3 c{centre.x, centre.y, 0.0f};
    float sx = 1.0f, sy = 1.0f;
    const Canvas* own = canvas();
    if (const Canvas* root = own ? own->rootCanvas() : nullptr; root && root->transform() != transform()) {
        // Goes from root units through world space to local units. The sizes use vector
        // transforms, which leave out translation: if this object is scaled by 2 relative to the
        // root, sx is 0.5 and a radius of 100 becomes 50 local units.
        const Transform* from = root->transform();
        c = transform()->InverseTransformPoint(from->TransformPoint(c));
        sx = Magnitude(transform()->InverseTransformVector(from->TransformVector({1.0f, 0.0f, 0.0f})));
        sy = Magnitude(transform()->InverseTransformVector(from->TransformVector({0.0f, 1.0f, 0.0f})));
    }
    if (circle)
        CircleHoleMesh(mesh, rt->rect(), {c.x, c.y}, material->GetFloat(kRadius) * sx, color);
    else
        RectHoleMesh(mesh, rt->rect(), {c.x, c.y},
                     {material->GetFloat(kHalfWidth) * sx, material->GetFloat(kHalfHeight) * sy}, color);
}

}  // namespace engine
