#pragma once
// Puts the text of `key` in the current language on the object's text.

#include <string>

#include "game/localization/localizeBase.h"

namespace game {

class localize : public localizeBase {
    ENGINE_COMPONENT(localize)
public:
    std::string key;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Apply() override;
    // Shows the key's text in `language` instead.
    void testLocalize(const std::string& language);
};

}  // namespace game
