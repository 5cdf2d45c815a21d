#pragma once
// Lays out a text in a rectangle (wrapping, alignment, best fit, vertical
// truncation) and draws it into a texture through SDL_ttf, picking for
// each character the first font file of the font's list that has it.

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Screen pixels per rectangle unit (the texture's resolution).
    float pixelsPerUnit = 1.0f;
    bool operator==(const TextGenerationSettings&) const = default;
};

struct GeneratedText {
    std::shared_ptr<Texture> texture;  // white glyphs, alpha coverage; null when nothing shows
    Rect rect;                         // where the texture goes, in the rectangle's local space
    int fontSizeUsed = 0;
    int lineCount = 0;
    // Unscaled size of the whole text: unwrapped width, and height as
    // wrapped to the rectangle's width (when wrapping).
    Vector2 preferredSize{0.0f};
};

class TextGenerator {
public:
    static GeneratedText Generate(const std::string& text, const TextGenerationSettings& settings,
                                  const Rect& rect);
    // Width of `text` on one line, trailing spaces included (rectangle
    // units, at the settings' font size; best fit is not applied).
    static float MeasureWidth(const std::string& text, const TextGenerationSettings& settings);
};

}  // namespace engine
