/*
 * Awake finds the rect transform, and Start and Update both go through Apply, so a change of
 * screen size or of the fields shows on the next frame. The rectangle is worked out afresh from
 * `rect` each time, and SetAnchors is static so that other widgets can use it too.
 */
#include "game/widgets/UICanvasScale.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UICanvasScale);

void UICanvasScale::Fields(engine::FieldVisitor& v) {
    v.Field("screenRatioScale", screenRatioScale);
    v.Field("rect", rect);
}

void UICanvasScale::Awake() {
    rectTransform_ = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!rectTransform_) engine::Log::Warningf("UICanvasScale: {} has no rect transform", name());
}

void UICanvasScale::Start() {
    Apply();
}

void UICanvasScale::Update() {
    Apply();
}

void UICanvasScale::Apply() {
    if (engine::RectTransform* element = rectTransform_.get())
        SetAnchors(*element, screenRatioScale ? ScreenRatioRect(rect) : rect);
}

// Takes a copy, so the correction never builds up in `rect` from frame to frame.
engine::Rect UICanvasScale::ScreenRatioRect(engine::Rect percent) {
    const int sh = engine::Screen::height();
    if (sh <= 0) return percent;
    percent.height *= static_cast<float>(engine::Screen::width()) / static_cast<float>(sh);
    // Uses the height already scaled above: on a 1080 x 1920 screen, y 10 and height 40 become
    // height 22.5 and y 10 - 5.625 = 4.375.
    percent.y -= kRatioShift * percent.height;
    return percent;
}

void UICanvasScale::SetAnchors(engine::RectTransform& element, const engine::Rect& percent) {
    // Anchors are fractions of the parent, hence the division of the percent values by 100.
    const engine::Vector2 min = engine::Vector2(percent.xMin(), percent.yMin()) / 100.0f;
    const engine::Vector2 max = engine::Vector2(percent.xMax(), percent.yMax()) / 100.0f;
    // Setting an anchor lays the element out again, so only on a change.
    if (element.anchorMin() != min) element.SetAnchorMin(min);
    if (element.anchorMax() != max) element.SetAnchorMax(max);
}

}  // namespace game
