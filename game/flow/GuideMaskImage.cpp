#include "game/flow/GuideMaskImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuideMaskImage);

namespace {

using engine::Rect;
using engine::UIMesh;
using engine::Vector2;

// A quad by its four corners (counter-clockwise), skipped when flat.
void AddQuad(UIMesh& mesh, const Rect& rect, const engine::Color& color, const Vector2 (&p)[4]) {
    const float w = std::max(p[2].x - p[1].x, p[3].x - p[0].x);
    if (w <= 0.0f) return;
    std::int32_t first = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 uv{(p[i].x - rect.xMin()) / rect.width, (p[i].y - rect.yMin()) / rect.height};
        const auto k = mesh.AddVertex(p[i], color, uv);
        if (i == 0) first = k;
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

// The band of rows [y0, y1] whose hole spans [l0, r0] at y0 and [l1, r1]
// at y1: a trapezoid left of the hole and one right of it.
void AddBand(UIMesh& mesh, const Rect& rect, const engine::Color& color, float y0, float y1, float l0,
             float r0, float l1, float r1) {
    const float x0 = rect.xMin(), x1 = rect.xMax();
    auto clampX = [&](float x) { return std::clamp(x, x0, x1); };
    AddQuad(mesh, rect, color, {{x0, y0}, {x0, y1}, {clampX(l1), y1}, {clampX(l0), y0}});
    AddQuad(mesh, rect, color, {{clampX(r0), y0}, {clampX(r1), y1}, {x1, y1}, {x1, y0}});
}

}  // namespace

void GuideMaskImage::Fields(engine::FieldVisitor& v) {
    Image::Fields(v);
    v.Field("centre", centre);
    v.Field("radius", radius);
}

void GuideMaskImage::HoleMesh(UIMesh& mesh, const Rect& rect, const Vector2& c, float r,
                              const engine::Color& color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const float yMin = rect.yMin(), yMax = rect.yMax();
    if (!(r > 0.0f)) {
        AddBand(mesh, rect, color, yMin, yMax, rect.xMax(), rect.xMax(), rect.xMax(), rect.xMax());
        return;
    }
    // Rows below and above the circle are whole.
    const float low = std::clamp(c.y - r, yMin, yMax), high = std::clamp(c.y + r, yMin, yMax);
    if (low > yMin) AddBand(mesh, rect, color, yMin, low, rect.xMax(), rect.xMax(), rect.xMax(), rect.xMax());
    if (high < yMax)
        AddBand(mesh, rect, color, high, yMax, rect.xMax(), rect.xMax(), rect.xMax(), rect.xMax());
    // The circle's rows, strip by strip between outline points of equal
    // angle steps; a strip cut by the rectangle takes its chord's width there.
    constexpr int n = 2 * kSegments;
    float py = c.y - r, pw = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / n;
        const float y = c.y - r * std::cos(a), w = r * std::sin(a);
        const float y0 = std::max(py, yMin), y1 = std::min(y, yMax);
        if (y1 > y0 && y > py) {
            auto at = [&](float yy) { return pw + (w - pw) * (yy - py) / (y - py); };
            const float w0 = at(y0), w1 = at(y1);
            AddBand(mesh, rect, color, y0, y1, c.x - w0, c.x + w0, c.x - w1, c.x + w1);
        }
        py = y;
        pw = w;
    }
}

void GuideMaskImage::OnPopulateMesh(UIMesh& mesh) {
    const engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    // The hole from the root canvas's units into this rectangle's.
    Vector2 c = centre;
    float r = radius;
    const engine::Canvas* own = canvas();
    if (const engine::Canvas* root = own ? own->rootCanvas() : nullptr;
        root && root->transform() != transform()) {
        const engine::Transform* ct = root->transform();
        const engine::Vector3 local =
            transform()->InverseTransformPoint(ct->TransformPoint({c.x, c.y, 0.0f}));
        c = {local.x, local.y};
        r = engine::Magnitude(transform()->InverseTransformVector(ct->TransformVector({r, 0.0f, 0.0f})));
    }
    HoleMesh(mesh, rt->rect(), c, r, color);
}

bool GuideMaskImage::InHole(const Vector2& screenPoint, const engine::Camera* eventCamera) const {
    const engine::Canvas* own = canvas();
    const engine::Canvas* root = own ? own->rootCanvas() : nullptr;
    const auto* rootRect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    Vector2 local;
    if (!rootRect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rootRect, screenPoint,
                                                                                       eventCamera, local))
        return false;
    return engine::Magnitude(local - centre) < radius;
}

bool GuideMaskImage::Raycast(const Vector2& screenPoint, const engine::Camera* eventCamera) const {
    if (!Image::Raycast(screenPoint, eventCamera)) return false;
    const engine::RectTransform* through = passTarget.get();
    const bool passes =
        through && through->gameObject()->activeInHierarchy() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(through, screenPoint, eventCamera) &&
        InHole(screenPoint, eventCamera);
    return !passes;
}

}  // namespace game
