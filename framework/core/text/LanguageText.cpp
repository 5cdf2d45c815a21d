#include "framework/core/text/LanguageText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Language.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(LanguageText);

void LanguageText::Fields(engine::FieldVisitor& v) {
    v.Field("LanguageID", LanguageID);
}

void LanguageText::RefreshText() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Info("缺少UILabel组件");
        return;
    }
    label->text = Language::Lang(LanguageID);
}

}  // namespace Corvane
