/*
 * Fills the Text on its own object once, in Awake, so LanguageKey has to be set before then. An
 * object without a Text is left alone.
 */
#include "game/localization/LanguageText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LanguageText);

void LanguageText::Fields(engine::FieldVisitor& v) {
    v.Field("LanguageKey", LanguageKey);
}

void LanguageText::Awake() {
    if (auto* text = GetComponent<engine::Text>())
        text->text = Halvard::CountryLanguageManager::Ins().GetTextByKey(LanguageKey);
}

}  // namespace game
