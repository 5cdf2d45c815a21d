#pragma once
// An image that covers its rectangle except for a hole, as its material's
// shader says: kCircleShader cuts the circle of centre "_Center" (x, y)
// and radius "_Slider"; kRectShader the rectangle of centre "_Center" and
// half sizes "_SliderX", "_SliderY". The hole is given in the root
// canvas's local units and clipped to the rectangle. With another shader,
// or no material, it draws as a plain image. Hits cover the whole
// rectangle, hole included: a raycast filter decides what passes.

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace engine {

class HoleMaskImage : public Image {
    ENGINE_COMPONENT(HoleMaskImage)
public:
    static constexpr const char* kCircleShader = "UI/HoleMaskCircle";
    static constexpr const char* kRectShader = "UI/HoleMaskRect";
    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kRadius = "_Slider";
    static constexpr const char* kHalfWidth = "_SliderX";
    static constexpr const char* kHalfHeight = "_SliderY";
    // Strips over a circle's height.
    static constexpr int kCircleStrips = 64;

    std::shared_ptr<Material> material;

    void Fields(FieldVisitor& v) override;
    void OnPopulateMesh(UIMesh& mesh) override;

    // Fills `rect` less a circle (centre `c`, radius `r`; none when r <= 0).
    static void CircleHoleMesh(UIMesh& mesh, const Rect& rect, const Vector2& c, float r, const Color& color);
    // Fills `rect` less a rectangle (centre `c`, half sizes `half`; none
    // when either is 0 or less).
    static void RectHoleMesh(UIMesh& mesh, const Rect& rect, const Vector2& c, const Vector2& half,
                             const Color& color);

private:
    // A hole as its outline's half width at rising heights, linear between:
    // (y, half width) pairs, centred on `cx`.
    static void ProfileHoleMesh(UIMesh& mesh, const Rect& rect, float cx,
                                const std::vector<std::pair<float, float>>& rows, const Color& color);
};

}  // namespace engine
