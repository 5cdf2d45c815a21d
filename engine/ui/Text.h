#pragma once
// A UI text: font (a fallback list of font files), size, style, colour,
// alignment, wrapping and best fit. Drawn as one textured quad that is
// regenerated when the text or its settings change.

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextLayoutCache.h"

namespace engine {

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    std::string text;
    std::shared_ptr<Font> font;  // the default font when none
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void Fields(FieldVisitor& v) override;
    void OnPopulateMesh(UIMesh& mesh) override;
    std::shared_ptr<Texture> mainTexture() const override { return layout_.last().texture; }

    // The size the text wants (canvas units): the width of its longest
    // line unwrapped, the height of all its lines at the current width.
    float preferredWidth();
    float preferredHeight();
    // The font size in use (after best fit) and the lines shown.
    int cachedFontSize();
    int lineCount();
    // What the text is laid out with (font, size, style, resolution).
    TextGenerationSettings GetGenerationSettings() const;

private:
    const GeneratedText& Generated();
    float PixelsPerUnit() const;

    TextLayoutCache layout_;
};

}  // namespace engine
