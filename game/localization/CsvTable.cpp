/*
 * Turns a text asset into rows keyed by column name. Read splits the text into lines, finds the
 * header line by its first cell, then splits and cleans each line from there on; ReadDict indexes
 * those rows by key. The header and displayNames are static, so each Read replaces what the one
 * before left, and Localization searches the header for its language columns.
 */
#include "game/localization/CsvTable.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "game/localization/Localization.h"
#include "game/localization/TextEdits.h"

namespace game {

std::vector<std::string> CsvTable::header;
std::vector<std::string> CsvTable::displayNames;

std::vector<std::string> CsvTable::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text, start, i - start);
        // A "\r\n" pair is one break; without this skip, "a\r\nb" would gain an empty line in the
        // middle.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text that ends in a break yields a last empty line, which Read drops because it has no
    // fields.
    lines.emplace_back(text, start);
    return lines;
}

std::vector<std::string> CsvTable::SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    if (line.empty()) return fields;
    // A comma separates when the quotes after it are even in number.
    std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::size_t start = 0;
    // For a,"b,c",d the first comma has two quotes after it and splits, the second has one and
    // stays in the field, and the third has none and splits, which gives three fields.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.emplace_back(line, start, i - start);
            start = i + 1;
        }
    }
    fields.emplace_back(line, start);
    return fields;
}

std::string CsvTable::Clean(const std::string& field) {
    // Quotes are stripped at the two ends only, and those inside the field stay. An empty field or
    // one made of quotes alone becomes empty.
    const auto first = field.find_first_not_of(kQuoteChars);
    if (first == std::string::npos) return {};
    std::string s = field.substr(first, field.find_last_not_of(kQuoteChars) - first + 1);
    ReplaceAll(s, kNoValueText, Localization::kUnset);
    if (s.find(kNewLineText) != std::string::npos) ReplaceAll(s, kNewLineText, "\n");
    return s;
}

bool CsvTable::HasDescriptionColumn() {
    return header.size() > 1 && header[1] == kDescriptionColumn;
}

std::vector<CsvTable::Row> CsvTable::Read(const std::string& file) {
    std::vector<Row> rows;
    // Cleared before loading, so a failed read does not leave the columns of an earlier table
    // behind.
    header.clear();
    displayNames.clear();
    auto asset = engine::Resources::Load<engine::TextAsset>(file);
    if (!asset) {
        engine::Log::Errorf("text table \"{}\" is missing", file);
        return rows;
    }
    const std::vector<std::string> lines = SplitLines(asset->text());
    if (lines.size() <= 1) return rows;

    auto headerLine = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        const auto fields = SplitFields(line);
        return !fields.empty() && engine::ToLower(Clean(fields[0])) == kKeyColumn;
    });
    if (headerLine == lines.end()) {
        engine::Log::Errorf("text table \"{}\" has no header line", file);
        return rows;
    }
    header = SplitFields(engine::ToLower(*headerLine));
    for (auto& h : header) h = Clean(h);

    for (auto line = headerLine; line != lines.end(); ++line) {
        const std::vector<std::string> fields = SplitFields(*line);
        if (fields.empty()) continue;
        if (Clean(fields[0]) == kDisplayNamesKey) displayNames = fields;
        Row row;
        // A short line leaves its missing columns out of the row, and fields beyond the header are
        // dropped.
        for (std::size_t m = 0; m < std::min(header.size(), fields.size()); ++m)
            row[header[m]] = Clean(fields[m]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::string, CsvTable::Row> CsvTable::ReadDict(const std::string& file) {
    std::map<std::string, Row> dict;
    for (auto& row : Read(file)) {
        // Rows whose first cell is empty share the empty key, so a second one is logged as a
        // duplicate.
        const std::string key = engine::ToLower(row[kKeyColumn]);
        if (dict.contains(key))
            engine::Log::Errorf("text table: duplicate key \"{}\", the later row wins", key);
        dict[key] = std::move(row);
    }
    return dict;
}

void CsvTable::ResetForTests() {
    header.clear();
    displayNames.clear();
}

}  // namespace game
