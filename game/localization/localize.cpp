/*
 * Fills the object's text from its key on waking, then registers with Localization so that Apply
 * can run again for a later language.
 */
#include "game/localization/localize.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/localization/Localization.h"

namespace game {

ENGINE_REGISTER_COMPONENT(localize);

void localize::Fields(engine::FieldVisitor& v) {
    v.Field("key", key);
}

void localize::Awake() {
    Apply();
    Localization::regUpdate(this);
}

void localize::Apply() {
    // Without a key the text set in the scene stays as it is.
    if (key.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->text = Localization::t(key);
}

// Does not change the current language; the next Apply overwrites this text.
void localize::testLocalize(const std::string& language) {
    if (auto* text = GetComponent<engine::Text>()) text->text = Localization::test(language, key);
}

}  // namespace game
