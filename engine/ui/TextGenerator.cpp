/*
 * Turns a string into a texture and the rectangle to draw it in. Generate decodes the bytes to
 * glyphs, builds a Layout that gives them font faces, breaks them into lines, cuts the lines to
 * the box and hands them to Rasterize; best fit repeats the layout step at several sizes first.
 * Layout and rasterizing work in pixels, and results are divided by pixels per unit on the way
 * out. Faces must be opened at the right size and styled before a Layout measures with them.
 */
#include "engine/ui/TextGenerator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFaces.h"

namespace engine {
namespace {

// Upper bound for the font size in pixels: size 40 at 16 pixels per unit would be 640 and becomes
// 512.
constexpr int kMaxPixelSize = 512;
// A text's texture is at most this large on a side, or the renderer's limit when smaller.
constexpr int kMaxTextureSide = 4096;

// A device limit of zero or less counts as unknown and leaves the fixed limit in force.
int TextureLimit() {
    const int device = Texture::MaxDeviceSide();
    return device > 0 ? std::min(device, kMaxTextureSide) : kMaxTextureSide;
}

// The byte range lets Runs cut the original UTF-8 out of the source; face stays 0 until Layout
// chooses one.
struct Glyph {
    char32_t cp;
    int face;
    size_t begin, end;  // bytes in the source text
};

// UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::vector<Glyph> Decode(const std::string& s) {
    std::vector<Glyph> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte in first place matches none and gets length 0.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
        // A sequence cut off by the end of the string is malformed too.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3f);
        }
        if (!ok) {
            // Only one byte is skipped, so decoding picks up again at the next valid start: the
            // bytes E2 41 give U+FFFD and then 'A'.
            out.push_back({0xFFFD, 0, i, i + 1});
            ++i;
            continue;
        }
        out.push_back({cp, 0, i, i + len});
        i += len;
    }
    return out;
}

// Combining accents, Thai vowel and tone marks, and zero-width characters. Wrapping does not break
// directly before one of them.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x200B && c <= 0x200D);
}
// Chinese, Japanese, Korean and full-width ranges, where a line may break on either side without a
// space.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}
// Includes the ideographic space. A newline is not here, since Lines splits on it beforehand.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// The range is half open, [begin, end), and the sizes are in pixels.
struct Line {
    size_t begin = 0, end = 0;  // glyph indices
    int width = 0, height = 0, ascent = 0;
};

// Holds the glyphs with their chosen faces and measures and wraps them. It keeps a reference to
// the text, which must outlive it, and does not close the faces. The face list must not be empty,
// because face 0 is both the fallback and the base for line heights.
class Layout {
public:
    Layout(const std::string& text, std::vector<Glyph> glyphs, std::vector<TTF_Font*> faces,
           float lineSpacing)
        : text_(text), glyphs_(std::move(glyphs)), faces_(std::move(faces)), spacing_(lineSpacing) {
        // Each character takes the first face that has it; marks stay with
        // the face of the character they sit on when it has them.
        for (size_t i = 0; i < glyphs_.size(); ++i) {
            Glyph& g = glyphs_[i];
            if (IsCombining(g.cp) && i > 0 &&
                TTF_GlyphIsProvided32(faces_[glyphs_[i - 1].face], static_cast<Uint32>(g.cp))) {
                g.face = glyphs_[i - 1].face;
                continue;
            }
            // Stays 0 when no face has the character, so face 0 draws whatever it shows for a
            // missing glyph.
            g.face = 0;
            for (size_t f = 0; f < faces_.size(); ++f)
                if (TTF_GlyphIsProvided32(faces_[f], static_cast<Uint32>(g.cp))) {
                    g.face = static_cast<int>(f);
                    break;
                }
        }
    }

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    TTF_Font* face(int i) const { return faces_[static_cast<size_t>(i)]; }

    // Calls fn(face, utf8) for each run of one face in [b, e).
    template <class Fn>
    void Runs(size_t b, size_t e, Fn fn) const {
        // Glyphs with faces 0, 0, 1, 0 give three calls. Passing whole runs rather than single
        // characters lets SDL_ttf apply kerning within them.
        size_t i = b;
        while (i < e) {
            size_t j = i + 1;
            while (j < e && glyphs_[j].face == glyphs_[i].face) ++j;
            fn(glyphs_[i].face, text_.substr(glyphs_[i].begin, glyphs_[j - 1].end - glyphs_[i].begin));
            i = j;
        }
    }
    // Measured by run, since glyph widths added one by one would miss the kerning. A run that
    // fails to measure counts as zero.
    int Width(size_t b, size_t e) const {
        int total = 0;
        Runs(b, e, [&](int f, const std::string& s) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(face(f), s.c_str(), &w, &h) == 0) total += w;
        });
        return total;
    }
    Line MakeLine(size_t b, size_t e) const {
        // Trailing spaces are dropped before measuring, so centred and right-aligned lines are
        // placed by their visible end.
        Line l{b, e};
        while (l.end > l.begin && IsSpace(glyphs_[l.end - 1].cp)) --l.end;
        l.width = Width(l.begin, l.end);
        // Starting from face 0 gives an empty line a height; a taller fallback face can then raise
        // it.
        int skip = TTF_FontLineSkip(faces_[0]), asc = TTF_FontAscent(faces_[0]);
        for (size_t i = l.begin; i < l.end; ++i) {
            skip = std::max(skip, TTF_FontLineSkip(face(glyphs_[i].face)));
            asc = std::max(asc, TTF_FontAscent(face(glyphs_[i].face)));
        }
        l.height = std::max(1, static_cast<int>(std::lround(skip * spacing_)));
        l.ascent = asc;
        return l;
    }

    // Breaks into lines no wider than maxWidth (no limit when negative).
    std::vector<Line> Lines(int maxWidth) const {
        std::vector<Line> lines;
        size_t para = 0;
        const size_t n = glyphs_.size();
        // Less-or-equal is needed for the last, possibly empty, paragraph: "a\n" gives two lines
        // and an empty text gives one.
        while (para <= n) {
            size_t paraEnd = para;
            while (paraEnd < n && glyphs_[paraEnd].cp != '\n') ++paraEnd;
            BreakParagraph(para, paraEnd, maxWidth, lines);
            para = paraEnd + 1;
        }
        return lines;
    }

private:
    // Looks at the glyph before i, so i must be at least 1.
    bool BreakBefore(size_t i) const {
        const char32_t prev = glyphs_[i - 1].cp, cur = glyphs_[i].cp;
        if (IsCombining(cur)) return false;
        return IsSpace(prev) || IsWide(cur) || IsWide(prev);
    }
    void BreakParagraph(size_t b, size_t e, int maxWidth, std::vector<Line>& lines) const {
        if (maxWidth < 0 || b == e) {
            lines.push_back(MakeLine(b, e));
            return;
        }
        size_t start = b;
        while (start < e) {
            // Zero means that no break fits yet; a real break is at least start + 1.
            size_t best = 0;
            for (size_t i = start + 1; i <= e; ++i) {
                if (i < e && !BreakBefore(i)) continue;
                // Spaces at the break do not count against the width. If only "ab" fits, "ab cd"
                // still breaks after the space, and the next line starts at "c".
                size_t trimmed = i;
                while (trimmed > start && IsSpace(glyphs_[trimmed - 1].cp)) --trimmed;
                if (Width(start, trimmed) > maxWidth) break;
                best = i;
            }
            if (best == 0) {
                // One word wider than the line: break it between characters.
                best = start + 1;
                while (best < e && IsCombining(glyphs_[best].cp)) ++best;
                // At least one character with its marks was taken above, even if it is too wide,
                // so the loop always advances. Add more while they fit, without parting a mark
                // from its base.
                for (size_t i = best + 1; i <= e; ++i) {
                    if (i < e && IsCombining(glyphs_[i].cp)) continue;
                    if (Width(start, i) > maxWidth) break;
                    best = i;
                }
            }
            lines.push_back(MakeLine(start, best));
            // Spaces after a break are swallowed, while those that open a paragraph are kept.
            start = best;
            while (start < e && IsSpace(glyphs_[start].cp)) ++start;
        }
    }

    const std::string& text_;
    std::vector<Glyph> glyphs_;
    std::vector<TTF_Font*> faces_;
    float spacing_;
};

struct Fit {
    std::vector<Line> lines;
    int width = 0, height = 0;
};

// The block is as wide as its widest line and as high as its lines together.
Fit Arrange(const Layout& layout, int maxWidth) {
    Fit f;
    f.lines = layout.Lines(maxWidth);
    for (const Line& l : f.lines) {
        f.width = std::max(f.width, l.width);
        f.height += l.height;
    }
    return f;
}

// The style changes the metrics, so set it before measuring. It is compared first because setting
// it makes SDL_ttf drop its cached glyphs.
void StyleFaces(const std::vector<TTF_Font*>& faces, FontStyle style) {
    int s = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_ITALIC;
    for (TTF_Font* f : faces)
        if (TTF_GetFontStyle(f) != s) TTF_SetFontStyle(f, s);
}

std::shared_ptr<Texture> Rasterize(const Layout& layout, const std::vector<Line>& lines, int width,
                                   int height, TextAnchor alignment) {
    width = std::clamp(width, 1, TextureLimit());
    height = std::clamp(height, 1, TextureLimit());
    auto tex = std::make_shared<Texture>(width, height);
    auto& px = tex->mutableRgba();
    std::fill(px.begin(), px.end(), 0);
    // Transparent pixels are white as well, so filtering at glyph edges mixes in no black and the
    // vertex colour alone decides the tint.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    const int column = static_cast<int>(alignment) % 3;
    int top = 0;
    for (const Line& l : lines) {
        // In a texture 100 wide, a line of 60 starts at 0, 20 or 40. When the width was clamped
        // the start can be negative, and the bounds checks below cut the excess.
        int x = column == 0 ? 0 : column == 1 ? (width - l.width) / 2 : width - l.width;
        layout.Runs(l.begin, l.end, [&](int f, const std::string& s) {
            TTF_Font* face = layout.face(f);
            SDL_Surface* raw = TTF_RenderUTF8_Blended(face, s.c_str(), SDL_Color{255, 255, 255, 255});
            if (!raw) return;
            // In this format alpha is the top byte of each 32-bit pixel, as the shift below
            // expects.
            SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
            if (!surf) return;
            // Puts the faces of a line on one baseline: with a line ascent of 20, a face of ascent
            // 15 moves down 5.
            const int dy = top + l.ascent - TTF_FontAscent(face);
            for (int y = 0; y < surf->h; ++y) {
                const int ty = dy + y;
                if (ty < 0 || ty >= height) continue;
                // Rows are stepped by pitch, in bytes, because they may be padded beyond the
                // width.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) +
                                                                  y * surf->pitch);
                for (int sx = 0; sx < surf->w; ++sx) {
                    const int tx = x + sx;
                    if (tx < 0 || tx >= width) continue;
                    const auto a = static_cast<std::uint8_t>(row[sx] >> 24);
                    auto& dst = px[(static_cast<size_t>(ty) * width + tx) * 4 + 3];
                    // Keep the stronger coverage, so the empty part of an overlapping run or a
                    // tightly spaced line does not erase what is already drawn.
                    dst = std::max(dst, a);
                }
            }
            x += surf->w;
            SDL_FreeSurface(surf);
        });
        top += l.height;
    }
    tex->Apply();
    return tex;
}

// Size 14 at 1.5 pixels per unit opens the faces at 21 pixels. The glyph list is copied into the
// layout, so one decoded list serves every size that best fit tries. Returns null when no face is
// available.
std::unique_ptr<Layout> MakeLayout(const std::string& text, const std::vector<Glyph>& glyphs,
                                   const Font& font, int size, float ppu, FontStyle style, float spacing) {
    const int px = std::clamp(static_cast<int>(std::lround(size * ppu)), 1, kMaxPixelSize);
    auto faces = FontFaces::Get(font, px);
    if (faces.empty()) return nullptr;
    StyleFaces(faces, style);
    return std::make_unique<Layout>(text, glyphs, std::move(faces), spacing);
}

// The result is used as a divisor, so zero, negative, tiny and non-finite values fall back to 1.
float PixelsPerUnitOf(const TextGenerationSettings& s) {
    return std::isfinite(s.pixelsPerUnit) && s.pixelsPerUnit > 0.01f ? s.pixelsPerUnit : 1.0f;
}

}  // namespace

float TextGenerator::MeasureWidth(const std::string& text, const TextGenerationSettings& s) {
    if (text.empty() || s.fontSize <= 0) return 0.0f;
    const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
    const float ppu = PixelsPerUnitOf(s);
    const auto glyphs = Decode(text);
    // Line spacing affects only heights, so 1 will do here.
    auto layout = MakeLayout(text, glyphs, *font, s.fontSize, ppu, s.fontStyle, 1.0f);
    return layout ? static_cast<float>(layout->Width(0, glyphs.size())) / ppu : 0.0f;
}

GeneratedText TextGenerator::Generate(const std::string& text, const TextGenerationSettings& s,
                                      const Rect& rect) {
    GeneratedText out;
    const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
    const float ppu = PixelsPerUnitOf(s);
    const float spacing = std::isfinite(s.lineSpacing) && s.lineSpacing > 0.0f ? s.lineSpacing : 1.0f;
    // Rounded to the nearest pixel, with a negative size taken by its magnitude: 100.2 units at
    // 1.5 give 150.
    const int boxW = static_cast<int>(std::floor(std::fabs(rect.width) * ppu + 0.5f));
    const int boxH = static_cast<int>(std::floor(std::fabs(rect.height) * ppu + 0.5f));
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto glyphs = Decode(text);

    auto layoutAt = [&](int size) {
        return MakeLayout(text, glyphs, *font, size, ppu, s.fontStyle, spacing);
    };

    int size = std::max(0, s.fontSize);
    if (s.resizeTextForBestFit) {
        // The largest size whose text fits the rectangle.
        int lo = std::max(1, s.resizeTextMinSize), hi = std::max(lo, s.resizeTextMaxSize);
        // The minimum size stays in use when nothing fits.
        size = lo;
        while (lo <= hi) {
            // Binary search, which relies on larger sizes taking more room. From 10 to 40 it tries
            // 25; if that fits, 33 is next, and if that does not, the range left is 26 to 32.
            const int mid = (lo + hi) / 2;
            auto l = layoutAt(mid);
            if (!l) break;
            const Fit f = Arrange(*l, wrap ? boxW : -1);
            if (f.width <= boxW && f.height <= boxH) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // Set before the early return, so an empty text still reports its size.
    out.fontSizeUsed = size;
    if (size <= 0 || text.empty()) return out;
    auto layout = layoutAt(size);
    if (!layout) {
        Log::Errorf("text \"{}\": no font file of {} opens", text.substr(0, 32), font->name());
        return out;
    }
    {
        const Fit unwrapped = Arrange(*layout, -1);
        out.preferredSize = {unwrapped.width / ppu, unwrapped.height / ppu};
    }
    Fit fit = Arrange(*layout, wrap ? boxW : -1);
    // Replaces the unwrapped height. It is taken before truncation, so a text can ask for more
    // height than its box has.
    out.preferredSize.y = static_cast<float>(fit.height) / ppu;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines are kept: a box of 50 holds two lines of 20, for a height of 40. The
        // width is then taken again from the lines that remain.
        int h = 0;
        size_t keep = 0;
        while (keep < fit.lines.size() && h + fit.lines[keep].height <= boxH) h += fit.lines[keep++].height;
        fit.lines.resize(keep);
        fit.height = h;
        fit.width = 0;
        for (const Line& l : fit.lines) fit.width = std::max(fit.width, l.width);
    }
    // Text made only of spaces can have a line count and still get no texture, since its trimmed
    // width is zero.
    out.lineCount = static_cast<int>(fit.lines.size());
    if (fit.lines.empty() || fit.width <= 0 || fit.height <= 0) return out;
    if (const int limit = TextureLimit(); fit.width > limit || fit.height > limit)
        Log::Warningf("text \"{}\" is {}x{} pixels, more than the {} a texture may have; it is shown cut",
                      text.substr(0, 32), fit.width, fit.height, limit);
    out.texture = Rasterize(*layout, fit.lines, fit.width, fit.height, s.alignment);

    // Read from the texture and not from the fit, because Rasterize may have clamped the size.
    const float w = out.texture->width() / ppu, h = out.texture->height() / ppu;
    // The anchors run row by row in threes: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    const float x = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - w * 0.5f : rect.xMax() - w;
    // Y grows upwards here. With the centre at 0 and a height of 40, the middle row has its top at
    // 20 and its bottom at -20.
    const float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + h * 0.5f : rect.yMin() + h;
    out.rect = {x, top - h, w, h};
    return out;
}

}  // namespace engine
