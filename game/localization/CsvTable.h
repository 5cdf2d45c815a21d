#pragma once
// Reads a comma-separated text table from the assets: one row per line from
// the header line on, each row a map from the lower-cased header to the
// cleaned field. A field may hold commas inside double quotes.

#include <map>
#include <string>
#include <vector>

namespace game {

class CsvTable {
public:
    using Row = std::map<std::string, std::string>;

    // The separators as patterns; SplitLines and SplitFields split by them
    // without a regular expression engine.
    static constexpr const char* kLineSeparator = "\r\n|\n|\r";
    // A comma followed by an even number of quotes up to the line's end.
    static constexpr const char* kFieldSeparator = ",(?=(?:[^\"]*\"[^\"]*\")*[^\"]*$)";
    static constexpr const char* kQuoteChars = "\"";
    static constexpr const char* kKeyColumn = "key";
    static constexpr const char* kDescriptionColumn = "description";
    static constexpr const char* kDisplayNamesKey = "language_name";
    // A cell that holds this text has no value.
    static constexpr const char* kNoValueText = "#N/A";
    static constexpr const char* kNewLineText = "\\n";

    // The lower-cased header of the last table read.
    static std::vector<std::string> header;
    // The raw fields of the last table's display-names row; empty when none.
    static std::vector<std::string> displayNames;

    // Whether the last table's column 1 describes the texts (languages then
    // start at column 2).
    static bool HasDescriptionColumn();

    // Every row from the header line on (the header itself included); none
    // when the file is missing, has one line or none, or has no header line.
    static std::vector<Row> Read(const std::string& file);
    // The rows by lower-cased key; a duplicate key is logged and the later
    // row wins.
    static std::map<std::string, Row> ReadDict(const std::string& file);

    // The parts between separators (an empty part between two in a row);
    // none for an empty text.
    static std::vector<std::string> SplitLines(const std::string& text);
    static std::vector<std::string> SplitFields(const std::string& line);

    static std::string Clean(const std::string& field);

    static void ResetForTests();
};

}  // namespace game
