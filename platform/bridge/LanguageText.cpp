#include "platform/bridge/LanguageText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"

namespace Halvard {

ENGINE_REGISTER_COMPONENT(LanguageText);

void LanguageText::Fields(engine::FieldVisitor& v) {
    v.Field("LanguageKey", LanguageKey);
}

void LanguageText::Awake() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    auto& languages = CountryLanguageManager::Ins();
    if (languages.IsThai() && languages.ThaiFont()) text->font = languages.ThaiFont();
    text->text = languages.GetTextByKey(LanguageKey);
}

}  // namespace Halvard
