/*
 * Connects the text component to its layout cache. Generated gathers the settings, the resolution
 * and the current rectangle and asks the cache for a layout; the mesh and the size queries go
 * through it, so they agree with each other and cost little while nothing changes. A query can
 * therefore trigger a full layout and a new texture.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("fontStyle", fontStyle);
    v.Field("lineSpacing", lineSpacing);
    v.Field("alignment", alignment);
    v.Field("horizontalOverflow", horizontalOverflow);
    v.Field("verticalOverflow", verticalOverflow);
    v.Field("resizeTextForBestFit", resizeTextForBestFit);
    v.Field("resizeTextMinSize", resizeTextMinSize);
    v.Field("resizeTextMaxSize", resizeTextMaxSize);
}

float Text::PixelsPerUnit() const {
    const Canvas* c = canvas();
    float ppu = c ? c->scaleFactor() : 1.0f;
    // An overlay canvas takes the resolution from the world scale, which includes the scale of the
    // parents; a mirrored, negative scale counts by its size.
    if (c && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
        ppu = std::fabs(transform()->lossyScale().y);
    // This has to come before the clamp, which would let NaN through and turn infinity into 16.
    if (!std::isfinite(ppu)) ppu = 1.0f;
    return std::clamp(ppu, 0.05f, 16.0f);
}

TextGenerationSettings Text::GetGenerationSettings() const {
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.resizeTextForBestFit = resizeTextForBestFit;
    s.resizeTextMinSize = resizeTextMinSize;
    s.resizeTextMaxSize = resizeTextMaxSize;
    s.pixelsPerUnit = PixelsPerUnit();
    return s;
}

// The reference points into layout_ and its content is replaced by the next call that finds a
// change.
const GeneratedText& Text::Generated() {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    return layout_.Get(text, GetGenerationSettings(), r);
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    const GeneratedText& g = Generated();
    // No texture means nothing to show, so no quad is added.
    if (!g.texture) return;
    mesh.AddQuad({g.rect.xMin(), g.rect.yMin()}, {g.rect.xMax(), g.rect.yMax()}, {0, 0}, {1, 1}, color);
}

float Text::preferredWidth() {
    return Generated().preferredSize.x;
}
float Text::preferredHeight() {
    return Generated().preferredSize.y;
}
int Text::cachedFontSize() {
    return Generated().fontSizeUsed;
}
int Text::lineCount() {
    return Generated().lineCount;
}

}  // namespace engine
