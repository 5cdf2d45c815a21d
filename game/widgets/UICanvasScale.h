#pragma once
// Places its UI element by `rect`, a rectangle (x, y, width, height) in
// percent of the parent, through the element's anchors, when it starts and
// every frame. With `screenRatioScale` the height is first scaled by the
// screen's width / height and the rectangle moved down by a quarter of its
// new height.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
}

namespace game {

class UICanvasScale : public engine::Component {
    ENGINE_COMPONENT(UICanvasScale)
public:
    static constexpr float kRatioShift = 0.25f;

    bool screenRatioScale = false;
    engine::Rect rect{0.0f, 0.0f, 100.0f, 100.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // `percent` with the screen ratio correction of `screenRatioScale`.
    static engine::Rect ScreenRatioRect(engine::Rect percent);
    // Sets `element`'s anchors to the percent rectangle (only when they change).
    static void SetAnchors(engine::RectTransform& element, const engine::Rect& percent);

private:
    void Apply();
    engine::Handle<engine::RectTransform> rectTransform_;
};

}  // namespace game
