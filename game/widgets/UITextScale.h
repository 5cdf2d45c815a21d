#pragma once
// Sizes its text's font to `ratio` percent of the screen height in pixels
// and places its element by `rect` (percent of the parent, as
// UICanvasScale does without the ratio correction), when it starts and
// every frame.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UITextScale : public engine::Component {
    ENGINE_COMPONENT(UITextScale)
public:
    float ratio = 10.0f;
    engine::Rect rect{0.0f, 0.0f, 100.0f, 100.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The font size for `ratio` percent of the screen height.
    int FontSize() const;

private:
    void Apply();
    engine::Handle<engine::Text> text_;
    engine::Handle<engine::RectTransform> rectTransform_;
};

}  // namespace game
