#pragma once
// A text that shows the reward SDK's text of LanguageKey, looked up by the
// country and language manager in its current language, in the manager's
// font for that language. Registered as "LanguageText"; the framework's
// numeric-id text is "Corvane.LanguageText".

#include <string>

#include "engine/core/Component.h"

namespace Halvard {

class LanguageText : public engine::Component {
    ENGINE_COMPONENT(LanguageText)
public:
    std::string LanguageKey;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Halvard
