/*
 * Awake records the authored position, and each later Apply places the element at that position
 * less the current inset. As the offset is never added to an already moved position, repeated
 * frames don't drift, and the element returns when the extra height goes away.
 */
#include "game/widgets/UIDesignFrameTop.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIDesignFrameTop);

void UIDesignFrameTop::Fields(engine::FieldVisitor& v) {
    v.Field("width", width);
    v.Field("height", height);
}

void UIDesignFrameTop::Awake() {
    rectTransform_ = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!rectTransform_)
        engine::Log::Warningf("UIDesignFrameTop: {} has no rect transform", name());
    else
        authored_ = rectTransform_->anchoredPosition();
    // Reported here once, because TopInset answers 0 for such a size on every frame without a
    // word.
    if (width <= 0.0f || height <= 0.0f)
        engine::Log::Errorf("UIDesignFrameTop: {} has a design size {}x{} that is not positive", name(),
                            width, height);
}

void UIDesignFrameTop::Start() {
    Apply();
}

void UIDesignFrameTop::Update() {
    Apply();
}

float UIDesignFrameTop::TopInset(engine::Vector2 parentSize, float width, float height) {
    if (width <= 0.0f || height <= 0.0f || parentSize.x <= 0.0f) return 0.0f;
    // A 1080 x 2400 parent with a 1080 x 1920 design has 2400 - 1920 = 480 of extra height, so the
    // inset is 240. A parent wider than the design gives a negative difference, cut to 0.
    return std::max(0.0f, (parentSize.y - parentSize.x * height / width) * 0.5f);
}

void UIDesignFrameTop::Apply() {
    engine::RectTransform* element = rectTransform_.get();
    engine::Transform* parent = element ? transform()->parent() : nullptr;
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // Without a parent that has a rect transform there is no size to measure, so the element stays
    // where it is.
    if (!parentRect) return;
    const engine::Rect r = parentRect->rect();
    const engine::Vector2 at =
        authored_ - engine::Vector2(0.0f, TopInset({r.width, r.height}, width, height));
    // Moving lays the element out again, so only on a change.
    if (element->anchoredPosition() != at) element->SetAnchoredPosition(at);
}

}  // namespace game
