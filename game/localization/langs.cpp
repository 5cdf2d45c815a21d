/*
 * Looks texts up in a table that is loaded on the first request and then kept; Get and TestGet
 * both go through GetDict.
 */
#include "game/localization/langs.h"

#include "game/localization/Localization.h"

namespace game {

std::optional<std::map<std::string, CsvTable::Row>> langs::table;

void langs::Reload() {
    table = CsvTable::ReadDict(kTablePath);
}

void langs::Init() {
    if (!table) Reload();
}

std::string langs::TestGet(const std::string& language, const std::string& key) {
    Init();
    if (const CsvTable::Row* row = GetDict(key))
        if (auto it = row->find(language); it != row->end()) return it->second;
    // Reached both for an unknown key and for a row without this language.
    return Localization::kUnset;
}

std::string langs::Get(const std::string& key) {
    return TestGet(Localization::getLanguage(), key);
}

const CsvTable::Row* langs::GetDict(const std::string& key) {
    Init();
    auto it = table->find(key);
    // Points into `table`, so the row must not be kept across Reload or ResetForTests.
    return it == table->end() ? nullptr : &it->second;
}

void langs::ResetForTests() {
    table.reset();
}

}  // namespace game
