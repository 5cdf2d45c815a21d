/*
 * Lays a text out at a fixed raster size and draws the resulting texture on one quad, scaled to
 * the font size. Generated asks the layout cache for the text, ToLocal converts its rectangle to
 * local units, and Draw and bounds carry the corners into the world through the transform.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(WorldText);

namespace {
// Glyphs are drawn at this size and the quad is scaled to the font size.
constexpr int kRasterSize = 64;
constexpr float kUnitsPerPoint = 0.1f;
}  // namespace

void WorldText::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("fontStyle", fontStyle);
    v.Field("alignment", alignment);
    v.Field("color", color);
    v.Field("enableVertexGradient", enableVertexGradient);
    v.Field("colorGradient.topLeft", colorGradient.topLeft);
    v.Field("colorGradient.topRight", colorGradient.topRight);
    v.Field("colorGradient.bottomLeft", colorGradient.bottomLeft);
    v.Field("colorGradient.bottomRight", colorGradient.bottomRight);
}

const GeneratedText& WorldText::Generated() {
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = kRasterSize;
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // A rectangle of no size at the origin: the alignment places the text around it.
    return layout_.Get(text, s, Rect{});
}

// At font size 10, k is 10 * 0.1 / 64, so 64 layout units become one local unit. Changing fontSize
// therefore rescales the quad without touching the layout settings.
Rect WorldText::ToLocal(const Rect& r) const {
    const float k = fontSize * kUnitsPerPoint / static_cast<float>(kRasterSize);
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Rect WorldText::localRect() {
    const GeneratedText& g = Generated();
    return g.texture ? ToLocal(g.rect) : Rect{};
}

void WorldText::Draw(DrawList& list) {
    const Rect r = localRect();
    // localRect has just run Generated, so last() is the layout of the current text; the order of
    // these two lines matters.
    const GeneratedText& g = layout_.last();
    if (!g.texture || r.width == 0.0f || r.height == 0.0f) return;
    Color tint;
    DrawBatch& b = AddMaterialBatch(list, tint, /*cullBackFaces=*/false);
    b.texture = g.texture;
    const Color c = color * tint;
    // A default VertexGradient is white at each corner, so multiplying by it leaves the colour as
    // it is.
    const VertexGradient corners = enableVertexGradient ? colorGradient : VertexGradient{};
    const Transform* t = transform();
    b.vertices = {{t->TransformPoint({r.xMin(), r.yMin(), 0}), c * corners.bottomLeft, {0, 0}},
                  {t->TransformPoint({r.xMin(), r.yMax(), 0}), c * corners.topLeft, {0, 1}},
                  {t->TransformPoint({r.xMax(), r.yMax(), 0}), c * corners.topRight, {1, 1}},
                  {t->TransformPoint({r.xMax(), r.yMin(), 0}), c * corners.bottomRight, {1, 0}}};
    // The vertices run bottom left, top left, top right, bottom right; the two triangles share the
    // diagonal from 0 to 2.
    b.indices = {0, 1, 2, 0, 2, 3};
}

Bounds WorldText::bounds() const {
    Bounds out;
    // The last layout drawn; bounds do not lay the text out again.
    if (!layout_.last().texture) return out;
    const Rect r = ToLocal(layout_.last().rect);
    const Transform* t = transform();
    // Moves the box onto the first corner before growing it, so that it does not take in the place
    // where a default Bounds sits.
    out.center = t->TransformPoint({r.xMin(), r.yMin(), 0});
    for (const Vector3& p :
         {Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)})
        out.Encapsulate(t->TransformPoint(p));
    return out;
}

}  // namespace engine
