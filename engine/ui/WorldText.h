#pragma once
// A text drawn in the world: the engine's text layout on one quad in the
// object's local x-y plane (x right, y up, read from the -z side), so it
// faces wherever its transform faces and grows with its scale. A line of
// font size 10 is about one unit tall; `alignment` picks the point of the
// text that sits on the object's origin. Drawn from both sides.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextLayoutCache.h"

namespace engine {

// The colours of a text's four corners.
struct VertexGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
};

class WorldText : public Renderer {
    ENGINE_COMPONENT(WorldText)
public:
    std::string text;
    std::shared_ptr<Font> font;  // the default font when none
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // The text's colour; with the gradient on, each corner is this colour
    // times the gradient's colour of that corner.
    Color color = Color::White();
    bool enableVertexGradient = false;
    VertexGradient colorGradient;

    void Fields(FieldVisitor& v) override;
    void Draw(DrawList& list) override;
    Bounds bounds() const override;

    // The quad's corners in local space (bottom left, top right); both zero
    // when nothing shows.
    Rect localRect();

private:
    const GeneratedText& Generated();
    // From the layout's units to local units.
    Rect ToLocal(const Rect& layout) const;

    TextLayoutCache layout_;
};

}  // namespace engine
