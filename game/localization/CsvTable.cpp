#include "game/localization/CsvTable.h"

#include <algorithm>
#include <regex>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "game/localization/Localization.h"
#include "game/localization/TextEdits.h"

namespace game {

std::vector<std::string> CsvTable::header;
std::vector<std::string> CsvTable::displayNames;

namespace {

const std::regex& LineSeparator() {
    static const std::regex r(CsvTable::kLineSeparator);
    return r;
}

const std::regex& FieldSeparator() {
    static const std::regex r(CsvTable::kFieldSeparator);
    return r;
}

// The parts between the separator's matches; none for an empty text.
std::vector<std::string> Split(const std::string& text, const std::regex& separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    auto start = text.begin();
    for (std::sregex_iterator it(text.begin(), text.end(), separator), end; it != end; ++it) {
        parts.emplace_back(start, (*it)[0].first);
        start = (*it)[0].second;
    }
    parts.emplace_back(start, text.end());
    return parts;
}

}  // namespace

std::string CsvTable::Clean(const std::string& field) {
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
    header.clear();
    displayNames.clear();
    auto asset = engine::Resources::Load<engine::TextAsset>(file);
    if (!asset) {
        engine::Log::Errorf("text table \"{}\" is missing", file);
        return rows;
    }
    const std::vector<std::string> lines = Split(asset->text(), LineSeparator());
    if (lines.size() <= 1) return rows;

    auto headerLine = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        const auto fields = Split(line, FieldSeparator());
        return !fields.empty() && engine::ToLower(Clean(fields[0])) == kKeyColumn;
    });
    if (headerLine == lines.end()) {
        engine::Log::Errorf("text table \"{}\" has no header line", file);
        return rows;
    }
    header = Split(engine::ToLower(*headerLine), FieldSeparator());
    for (auto& h : header) h = Clean(h);

    for (auto line = headerLine; line != lines.end(); ++line) {
        const std::vector<std::string> fields = Split(*line, FieldSeparator());
        if (fields.empty()) continue;
        if (Clean(fields[0]) == kDisplayNamesKey) displayNames = fields;
        Row row;
        for (std::size_t m = 0; m < std::min(header.size(), fields.size()); ++m)
            row[header[m]] = Clean(fields[m]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::string, CsvTable::Row> CsvTable::ReadDict(const std::string& file) {
    std::map<std::string, Row> dict;
    for (auto& row : Read(file)) {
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
