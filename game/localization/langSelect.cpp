/*
 * Builds the language drop-down once, in Awake, from the text table's header and display-name
 * rows. Each option remembers its column name in optionColumns_, and a pick hands that name to
 * Localization. The table is read after initLocale, and the listener goes on last, once options
 * and selection are in place.
 */
#include "game/localization/langSelect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/localization/CsvTable.h"
#include "game/localization/Localization.h"

namespace game {

ENGINE_REGISTER_COMPONENT(langSelect);

void langSelect::Awake() {
    dropdown = engine::Handle<engine::Dropdown>(GetComponent<engine::Dropdown>());
    if (!dropdown) {
        engine::Log::Warningf("langSelect on \"{}\" has no drop-down", name());
        return;
    }
    dropdown->ClearOptions();
    Localization::initLocale(Localization::kUnset);
    const std::string lang = Localization::getLanguage();
    const auto& header = CsvTable::header;
    const auto& names = CsvTable::displayNames;
    const std::size_t first = CsvTable::HasDescriptionColumn() ? 2 : 1;

    // Languages without a display name are left out, so options keep their
    // own column list.
    std::vector<std::string> options;
    // Stays 0 when the current language has no option, so the first entry is shown although the
    // language is unchanged.
    int selected = 0;
    optionColumns_.clear();
    // Columns before `first` hold no language. With columns key, description, en, de, fr and no
    // display name for de, the options are en and fr, and option 1 maps to "fr", not to column 1.
    for (std::size_t i = first; i < names.size() && i < header.size(); ++i) {
        if (names[i].empty()) continue;
        if (header[i] == lang) selected = static_cast<int>(options.size());
        options.push_back(names[i]);
        optionColumns_.push_back(header[i]);
    }
    if (options.empty()) {
        engine::Log::Warning("langSelect: the text table lists no language names");
        return;
    }
    dropdown->AddOptions(options);
    // Set without notifying, so filling the list does not count as a pick.
    dropdown->SetValueWithoutNotify(selected);
    engine::Handle<langSelect> self(this);
    dropdown->onValueChanged.AddListener([self](int a) {
        langSelect* s = self.get();
        if (!s || !s->dropdown || a < 0 || a >= static_cast<int>(s->optionColumns_.size())) return;
        engine::Log::Infof("language picked: {}", s->dropdown->options[a]);
        Localization::setLanguage(s->optionColumns_[a]);
    });
}

}  // namespace game
