#pragma once
// Keeps a top-anchored element at the top of the design frame. On a screen
// taller than the design (`width` x `height`) the play camera's view is
// widened (ResolutionAdaptive), so the level shows lower, in the middle of
// the extra height; the element moves down by half that extra height, in
// its parent's units, and stays beside the level objects it sits above.
// Applied when it starts and every frame, from the authored position.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIDesignFrameTop : public engine::Component {
    ENGINE_COMPONENT(UIDesignFrameTop)
public:
    float width = 1080.0f;
    float height = 1920.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // How far below a parent of `parentSize` the design frame's top lies:
    // half the height beyond the design aspect, 0 when not taller.
    static float TopInset(engine::Vector2 parentSize, float width, float height);

private:
    void Apply();
    engine::Handle<engine::RectTransform> rectTransform_;
    engine::Vector2 authored_{0.0f, 0.0f};
};

}  // namespace game
