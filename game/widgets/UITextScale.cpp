/*
 * Looks up the text and the rect transform in Awake, then reapplies font size and anchors from the
 * fields, so both follow a change of screen size. Either component may be missing: Awake logs it
 * and Apply still serves the other.
 */
#include "game/widgets/UITextScale.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/widgets/UICanvasScale.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UITextScale);

void UITextScale::Fields(engine::FieldVisitor& v) {
    v.Field("ratio", ratio);
    v.Field("rect", rect);
}

void UITextScale::Awake() {
    text_ = engine::Handle<engine::Text>(GetComponent<engine::Text>());
    rectTransform_ = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!text_) engine::Log::Warningf("UITextScale: {} has no text", name());
    if (!rectTransform_) engine::Log::Warningf("UITextScale: {} has no rect transform", name());
}

void UITextScale::Start() {
    Apply();
}

void UITextScale::Update() {
    Apply();
}

int UITextScale::FontSize() const {
    // The cast drops the fraction: ratio 2.5 on a 1334 pixel high screen gives 33.35, so 33.
    return static_cast<int>(ratio / 100.0f * static_cast<float>(engine::Screen::height()));
}

void UITextScale::Apply() {
    if (engine::Text* text = text_.get()) text->fontSize = FontSize();
    // `rect` goes in as it is, so its height stays a plain percentage of the parent whatever the
    // screen's aspect.
    if (engine::RectTransform* element = rectTransform_.get()) UICanvasScale::SetAnchors(*element, rect);
}

}  // namespace game
