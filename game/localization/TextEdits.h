#pragma once
// Small text edits shared by the text table and the look-ups.

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

// ASCII lower case, as the table's keys and language names use.
inline std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Replaces every occurrence of `what` (not empty) by `with`, left to right.
inline void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace game
