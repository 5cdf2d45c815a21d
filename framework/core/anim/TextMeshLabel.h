#pragma once
// ITextLabel over the text of its object (a text in a world-space canvas):
// the text and its size go to the Text, the container's auto size to a
// content size fitter on the same object. Sizes are those of a world text
// mesh: the Text is drawn kCanvasUnitsPerSize times larger, so that a
// canvas scaled by kWorldScale shows size 4 about 0.4 world units tall
// from glyphs sharp enough for that.

#include "engine/core/Component.h"
#include "framework/core/anim/ITextLabel.h"

namespace engine {
class Text;
}

namespace Corvane {

class TextMeshLabel : public engine::Component, public ITextLabel {
    ENGINE_COMPONENT(TextMeshLabel)
public:
    static constexpr int kCanvasUnitsPerSize = 10;
    static constexpr float kWorldScale = 0.01f;

    // Without a Text on the object the reads give empty values and the
    // writes log an error.
    std::string text() const override;
    void SetText(const std::string& value) override;
    std::int32_t fontSize() const override;
    void SetFontSize(std::int32_t value) override;
    bool autoSizeTextContainer() const override;
    void SetAutoSizeTextContainer(bool value) override;

private:
    engine::Text* Label(const char* what) const;
};

}  // namespace Corvane
