#pragma once
// A text that shows the reward SDK's text of LanguageKey, looked up by the
// country and language manager in its current language.

#include <string>

#include "engine/core/Component.h"

namespace game {

class LanguageText : public engine::Component {
    ENGINE_COMPONENT(LanguageText)
public:
    std::string LanguageKey;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace game
