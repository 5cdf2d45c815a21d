#pragma once
// The game's text table, read once on first use: rows by lower-case key.

#include <map>
#include <optional>
#include <string>

#include "game/localization/CsvTable.h"

namespace game {

class langs {
public:
    static constexpr const char* kTablePath = "localization/texts.csv";

    // None until loaded.
    static std::optional<std::map<std::string, CsvTable::Row>> table;

    static void Init();
    static void Reload();
    // The key's text in the current language; the unset marker when the key
    // (exact, lower case) or the language's column is missing.
    static std::string Get(const std::string& key);
    static std::string TestGet(const std::string& language, const std::string& key);
    // The key's row, or null.
    static const CsvTable::Row* GetDict(const std::string& key);

    static void ResetForTests();
};

}  // namespace game
