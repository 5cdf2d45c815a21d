/*
 * Adapts the engine's Text and ContentSizeFitter to ITextLabel and keeps no state of its own. Each
 * call looks up the component it needs again, so one added or replaced later is picked up. Text
 * and font size go through Label, while the auto-size pair handles the fitter directly.
 */
#include "framework/core/anim/TextMeshLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(TextMeshLabel);

engine::Text* TextMeshLabel::Label(const char* what) const {
    auto* label = GetComponent<engine::Text>();
    // The reads pass a null `what` and so stay quiet.
    if (!label && what) engine::Log::Errorf("TextMeshLabel on \"{}\": no Text to take the {}", name(), what);
    return label;
}

std::string TextMeshLabel::text() const {
    const engine::Text* label = Label(nullptr);
    return label ? label->text : std::string();
}

void TextMeshLabel::SetText(const std::string& value) {
    if (engine::Text* label = Label("text")) label->text = value;
}

std::int32_t TextMeshLabel::fontSize() const {
    const engine::Text* label = Label(nullptr);
    // The result is cut to a whole size: 45 on the Text reads as 4.
    return label ? label->fontSize / kCanvasUnitsPerSize : 0;
}

void TextMeshLabel::SetFontSize(std::int32_t value) {
    if (engine::Text* label = Label("font size")) label->fontSize = value * kCanvasUnitsPerSize;
}

bool TextMeshLabel::autoSizeTextContainer() const {
    const auto* fitter = GetComponent<engine::ContentSizeFitter>();
    return fitter && fitter->horizontalFit == engine::ContentSizeFitter::FitMode::PreferredSize &&
           fitter->verticalFit == engine::ContentSizeFitter::FitMode::PreferredSize;
}

void TextMeshLabel::SetAutoSizeTextContainer(bool value) {
    auto* fitter = GetComponent<engine::ContentSizeFitter>();
    if (!fitter) {
        // Without a fitter the container is not auto-sized anyway, so none is added just to switch
        // it off.
        if (!value) return;
        fitter = gameObject()->AddComponent<engine::ContentSizeFitter>();
    }
    const auto mode = value ? engine::ContentSizeFitter::FitMode::PreferredSize
                            : engine::ContentSizeFitter::FitMode::Unconstrained;
    fitter->horizontalFit = mode;
    fitter->verticalFit = mode;
}

}  // namespace Corvane
