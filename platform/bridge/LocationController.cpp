#include "platform/bridge/LocationController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "platform/bridge/CountryLanguageManager.h"

namespace Halvard {

ENGINE_REGISTER_COMPONENT(LocationController);

void LocationController::Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("text", text);
}

void LocationController::Start() {
    if (!text) text = GetComponent<engine::Text>();
    engine::Text* element = text.get();
    if (!element) return;
    auto& manager = CountryLanguageManager::Ins();
    manager.SetDefaultFont(element->font);
    // The text regenerates its glyphs once its font differs.
    if (manager.IsThai() && manager.ThaiFont()) element->font = manager.ThaiFont();
    if (id.find_first_not_of(" \t\r\n\f\v") != std::string::npos) element->text = manager.GetTextByKey(id);
}

}  // namespace Halvard
